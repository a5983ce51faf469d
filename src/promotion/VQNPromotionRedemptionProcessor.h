#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <QList>

#include <memory>
#include <utility>

class VQItem;
class VQNPromotionRedemption;
class VQPromotionRedemption;
class VQPromotionRedemptionBundle;

// Redemption: a sale that reaches a required amount gets further products at
// one redemption price. Redemption groups (new form, highest required amount
// first) are tried before old-form rows; the first redemption granted moves
// every line left in the pool to the remaining lines, so a run grants one.
class VQNPromotionRedemptionProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kRedemption, promotioncodes::kRedemptionRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQNPromotionRedemptionProcessor>();
    }

    void processNewPromotionRedemptionWithResult(VQPromotionResult& result);
    bool processNewPromotionWithResult(VQPromotionResult& result, VQNPromotionRedemption& promotion,
                                       const VQPromotionRule& promotionRule);
    void processOldPromotionRedemptionWithResult(VQPromotionResult& result);
    bool processOldPromotionWithResult(VQPromotionResult& result, VQPromotionRedemption& promotion,
                                       const VQPromotionRule& promotionRule);
    // The redemption details of the bundle's lines: the rate their selling
    // value is paid at and the discount of one unit.
    static void processDiscountDetailWithBundle(VQPromotionRedemptionBundle& bundle);
    // Each rule with the groups that name it, in rule order; a rule without groups is left out.
    static QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<VQNPromotionRedemption>>>>
    groupingByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules,
                             const QList<std::shared_ptr<VQNPromotionRedemption>>& specialPromotions);

private:
    // Keeps the bundle when it is the first or outranks the ones kept, takes
    // its lines out of the pool, writes its details and sets the rest of the
    // pool aside.
    void placeBundle(VQPromotionResult& result, const std::shared_ptr<VQPromotionRedemptionBundle>& bundle);
};
