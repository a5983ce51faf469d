#pragma once

#include <QList>

#include <functional>
#include <memory>

class VQOrderManager;
class VQPromotionRule;

// The rules the promotion coupons chosen for a sale must keep before it is
// paid: every coupon has its promotion rule, member-only coupons need a
// member on the order, coupons of one rule are combined only as far as the
// rule allows, and every coupon's rule took effect on the cart lines. A coupon
// that breaks a rule leaves the sale with a message naming it (the effect
// check asks first). Messages go through the platform prompts. Main thread only.
class PromotionCouponRules {
public:
    using Rules = QList<std::shared_ptr<VQPromotionRule>>;

    // The order engine whose member and priced lines are checked.
    std::shared_ptr<VQOrderManager> orderManager;
    // Runs after a rule took a coupon out: the coupon list and the sale's
    // amounts follow. It may run after canUseCouponJudge returned (the effect
    // check's confirmation).
    std::function<void()> couponRemovedBlock;

    // One rule per chosen coupon, in the coupons' order; then the four checks
    // in turn. True only when every coupon has its rule and all checks pass.
    bool canUseCouponJudge();
    bool isFitMember(const Rules& rules);
    bool allowLowCash(const Rules& rules);
    bool allowCouponMultilUse(const Rules& rules);
    bool hasFitProduct(const Rules& rules);
    // Takes out the newest chosen coupon of the rule's coupon kind.
    void deleteCouponByRule(const VQPromotionRule& rule);
};
