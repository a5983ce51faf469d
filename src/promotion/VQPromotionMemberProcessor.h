#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <memory>

// The member discount: stacks the member's rate on the bundles whose rule
// allows it, then gives every line no promotion took the member discount of
// its line (member bundles). Runs only for a sale with a member.
class VQPromotionMemberProcessor : public VQPromotionRuleProcessor<promotioncodes::kMember, promotioncodes::kNone> {
public:
    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionMemberProcessor>();
    }

    void processEnjoyCustomerDiscountOnDiscountPromotion(VQPromotionResult& result);
    void customerDiscountGift(VQPromotionResult& result);
    void customerDiscountDiscount(VQPromotionResult& result);
    void customerDiscountSecondDiscounts(VQPromotionResult& result);
    void customerDiscountRedemption(VQPromotionResult& result);
    void customerDiscountGradient(VQPromotionResult& result);
    void cusetomerDiscountCashBack(VQPromotionResult& result);

private:
    // Whether the rule of that uid among this run's rules allows the member discount on top.
    bool ruleAllowsMemberDiscount(std::int64_t ruleUid) const;
};
