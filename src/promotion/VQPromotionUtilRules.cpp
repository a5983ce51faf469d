// Rule checks of VQPromotionUtil: the verification a processor asks before
// applying a rule, and helpers over the selected coupons.
#include "promotion/VQPromotionUtil.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"

bool VQPromotionUtil::verifyPromotionWithPromotionRule(
    const VQPromotionRule* rule, const QList<std::shared_ptr<VQPromotionCoupon>>& promotionCoupons,
    const QList<std::shared_ptr<VQPromotionRuleCustomerCategory>>& categories, const VQMember* member,
    int& fitCouponQuantity, std::shared_ptr<VQPromotionCoupon>& promotionCoupon)
{
    if (!rule)
        return true;
    if (rule->useType == 3)
        return false;
    if (rule->forCustomer) {
        if (!member)
            return false;
        bool linked = false;
        bool allowed = false;
        for (const auto& link : categories) {
            if (!link || link->ruleUid != rule->uid)
                continue;
            linked = true;
            allowed = allowed || link->customerCategoryUid == member->categoryUid();
        }
        if (linked && !allowed)
            return false;
    }
    for (const auto& coupon : promotionCoupons) {
        if (coupon && coupon->uid == rule->promotionCouponUid) {
            promotionCoupon = coupon;
            break;
        }
    }
    if (!promotionCoupon || promotionCoupon->enable == 0)
        return true;
    bool found = false;
    int uses = 0;
    for (const auto& selected : VQPromotionCouponHelper::getPromotionCouponList()) {
        if (selected->uid == rule->promotionCouponUid) {
            found = true;
            uses += selected->userCount;
        }
    }
    fitCouponQuantity = uses;
    return found;
}

bool VQPromotionUtil::isEqualToVerifiedCoupon(std::int64_t couponUid)
{
    for (const auto& selected : VQPromotionCouponHelper::getPromotionCouponList()) {
        if (selected->uid == couponUid)
            return true;
    }
    return false;
}

QString VQPromotionUtil::convertSetToCommaSplitString(const QStringList& elements)
{
    return elements.join(QLatin1Char(','));
}
