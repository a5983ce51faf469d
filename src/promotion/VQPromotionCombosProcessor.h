#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <QList>
#include <QMap>

#include <cstdint>
#include <memory>

class VQItem;
class VQNLockPromotionComboGroup;
class VQPromotionComboGroup;
class VQPromotionComboPackage;
class VQPromotionComboPackageBundle;
class VQPromotionCombos;
class VQPromotionCombosBundle;

// Combos (set meals): the cashier's locked groups are priced on their own
// lines, then every valid combo group, dearest first, is matched over the
// loose lines. Old-form groups list required products; new-form groups are
// option packages (required products, or N units chosen among products).
// Every matched combo becomes one bundle priced at the group's price.
class VQPromotionCombosProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kCombo, promotioncodes::kComboRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using ComboRows = QList<std::shared_ptr<VQPromotionCombos>>;
    // The rows of each valid combo group, by group uid; a group without rows has no entry.
    using ComboGroupDict = QMap<std::int64_t, ComboRows>;
    using ComboGroups = QList<std::shared_ptr<VQPromotionComboGroup>>;
    using PackageBundles = QList<std::shared_ptr<VQPromotionComboPackageBundle>>;
    using Bundles = QList<std::shared_ptr<VQPromotionCombosBundle>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionCombosProcessor>();
    }

    // Copies of the cart's locked groups, set by the engine before every run;
    // a group whose rule no longer holds leaves this list for the run.
    QList<std::shared_ptr<VQNLockPromotionComboGroup>> lockPromotionComboGroups;

    // Marks each locked group valid or not; a valid group's lines leave the
    // pool, an invalid group dissolves into loose lines.
    void processLockPromotionComboWithResult(VQPromotionResult& result, const ComboGroups& promotionComboGroups);
    static bool lockPromotionComboGroup(const VQNLockPromotionComboGroup& group, const ComboGroups& valid);
    // Folds pool lines of one product, price and combo group into the first of them.
    static void mergeItemsWithResult(VQPromotionResult& result);
    bool isLockComboPromotionItem(const VQItem& item) const;
    // Matches the group at most once over the candidates (sorted cheapest
    // first), with the largest multiple that fits.
    void processPromotionComboProcessorWithResult(VQPromotionResult& result, const ComboGroupDict& dict,
                                                  const VQPromotionComboGroup& group, Items& tempOrderItems);
    void oldPromotionComboProcessorWithResult(VQPromotionResult& result, const ComboGroupDict& dict,
                                              const VQPromotionComboGroup& group, Items& tempOrderItems);
    void newPromotionComboProcessorWithResult(VQPromotionResult& result, const ComboGroupDict& dict,
                                              const VQPromotionComboGroup& group, Items& tempOrderItems);
    // How many whole sets of the rows the lines hold; each row counts the
    // summed quantity of its product's lines. 0: not one.
    static std::int32_t computePromotionComboMinMultipleWithPromotionComboList(const ComboRows& rows,
                                                                               const Items& tempOrderItems);

    // Option packages of a new-form group.
    static std::shared_ptr<VQPromotionComboPackageBundle> zeroOptionQuantityWithComboPackage(
        const VQPromotionComboPackage& package, Items& tempOrderItems);
    static std::shared_ptr<VQPromotionComboPackageBundle> noZeroOptionQuantityWithComboPackage(
        const VQPromotionComboPackage& package, Items& tempOrderItems);
    static void filterQuantityMultiple(const PackageBundles& bundles, std::int32_t minMultiple);
    static std::int32_t getTotalQuantity(const Items& items);
    Bundles splitBundle(const PackageBundles& bundles, std::int32_t minMultiple,
                        const VQPromotionComboGroup& comboGroup) const;
    std::shared_ptr<VQPromotionCombosBundle> createCombosBundleWithComboGroup(const VQPromotionComboGroup& comboGroup,
                                                                            std::int64_t minMultiple,
                                                                            const Items& combosList) const;
    static void removeFromOrderItems(const Bundles& bundles, Items& orderItems);

    // Spreads the bundle's price over its lines: one rate for all, written as
    // a combo detail with the reduction per unit.
    static void spreadComboPrice(VQPromotionCombosBundle& bundle, bool stampComboGroup);

private:
    // The combo switches, read once per run.
    bool autoMatch_ = true;
    bool useNewUI_ = false;
};
