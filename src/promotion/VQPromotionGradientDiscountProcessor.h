#pragma once

#include "platform/decimal/Decimal.h"
#include "promotion/VQPromotionProcessor.h"

#include <QList>

#include <memory>
#include <optional>
#include <utility>

class VQItem;
class VQPromotionGradientDiscount;
class VQPromotionGradientDiscountItem;

// Tiered discounts: a group of lines (all lines a row selects, or each line
// by itself) is measured by quantity or by amount, and the highest tier
// reached gives a percentage, a deduction from the group's amount or a
// special unit price. Each line joins one tiered group per run at most.
class VQPromotionGradientDiscountProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kGradient, promotioncodes::kGradientRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using RuleRows = QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<VQPromotionGradientDiscount>>>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionGradientDiscountProcessor>();
    }

    // Each rule with its rows, in rule order; rules without rows are left out.
    static RuleRows groupingByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules,
                                             const QList<std::shared_ptr<VQPromotionGradientDiscount>>& rows);
    // Makes a bundle of the group when it reaches a tier and answers the
    // group; none when it reaches none.
    std::optional<Items> gradientDiscoutProcessorWithResult(VQPromotionResult& result,
                                                           const VQPromotionGradientDiscount& row,
                                                           const VQPromotionRule& rule, const Items& items);
    // The highest tier of the row whose threshold the measure reaches.
    static std::shared_ptr<VQPromotionGradientDiscountItem> matchPromotionGradientDiscountItem(
        const VQPromotionGradientDiscount& row, const platform::Decimal& itemQuantity,
        const platform::Decimal& itemAmount);
    // The group's amount after the tier; never below 0.
    static platform::Decimal calculationWithPromotionGradientDiscountBundleAmount(
        const VQPromotionGradientDiscount& row, const VQPromotionGradientDiscountItem& tier,
        const platform::Decimal& amount);

private:
    platform::Decimal memberRate(const VQItem& line, const VQPromotionRule& rule, VQPromotionResult& result,
                                 bool& found) const;
};
