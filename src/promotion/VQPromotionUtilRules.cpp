// Rule checks of VQPromotionUtil: the verification a processor asks before
// applying a rule, and helpers over the selected coupons.
#include "promotion/VQPromotionUtil.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"
#include "foundation/time/DateFormats.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionRuleDao.h"

#include <algorithm>

namespace {

// Step 7 of the verification: the selected uses of the rule's coupon.
bool selectedCouponUses(const VQPromotionRule& rule, int& fitCouponQuantity)
{
    bool found = false;
    int uses = 0;
    for (const auto& selected : VQPromotionCouponHelper::getPromotionCouponList()) {
        if (selected->uid == rule.promotionCouponUid) {
            found = true;
            uses += selected->userCount;
        }
    }
    fitCouponQuantity = uses;
    return found;
}

} // namespace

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
    return selectedCouponUses(*rule, fitCouponQuantity);
}

bool VQPromotionUtil::verifyPromotionWithPromotionRule(const VQPromotionRule* rule, const VQMember* member,
                                                       int& fitCouponQuantity)
{
    if (!rule)
        return true;
    if (rule->useType == 3)
        return false;
    if (rule->forCustomer) {
        if (!member)
            return false;
        const auto links = VQPromotionRuleCustomerCategoryDao::findByRuleUid(rule->uid);
        if (links && !links->isEmpty()
            && !VQPromotionRuleCustomerCategoryDao::findByRuleUidCustomerCategoryUid(rule->uid, member->categoryUid()))
            return false;
    }
    const auto coupon = VQPromotionCouponDao::findByCouponUid(rule->promotionCouponUid);
    if (!coupon || coupon->enable == 0)
        return true;
    return selectedCouponUses(*rule, fitCouponQuantity);
}

bool VQPromotionUtil::verifyPromotionWithPromotionRuleUid(std::int64_t ruleUid, const VQMember* member,
                                                          int& fitCouponQuantity)
{
    const auto rule = VQPromotionRuleDao::findByRuleUid(ruleUid);
    return verifyPromotionWithPromotionRule(rule.get(), member, fitCouponQuantity);
}

QList<std::shared_ptr<VQPromotionRule>> VQPromotionUtil::promotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules, const QString& type)
{
    if (type.isNull())
        return rules;
    QList<std::shared_ptr<VQPromotionRule>> kept;
    for (const auto& rule : rules) {
        if (rule && rule->type == type)
            kept.append(rule);
    }
    return kept;
}

QList<std::shared_ptr<VQPromotionRule>> VQPromotionUtil::loadCouponsRuleList()
{
    QList<std::shared_ptr<VQPromotionRule>> list;
    for (const auto& selected : VQPromotionCouponHelper::getPromotionCouponList()) {
        const auto coupon = VQPromotionCouponDao::findByCouponUid(selected->uid);
        if (!coupon)
            continue;
        const auto found = VQPromotionRuleDao::findByPromotionCouponUid(coupon->uid);
        if (!found)
            continue;
        const QDateTime couponEnd = DateFormats::dateFromString(selected->endDate);
        QDateTime end = found->endDate;
        if (couponEnd.isValid() && (!end.isValid() || couponEnd > end))
            end = couponEnd;
        const auto kept = std::find_if(list.begin(), list.end(), [&](const auto& rule) { return rule->uid == found->uid; });
        if (kept != list.end()) {
            // Several coupons of one rule: the rule lasts as long as the latest of them.
            if (end > (*kept)->endDate)
                (*kept)->endDate = end;
            continue;
        }
        // A copy: the run's own rows are not to take the coupon's date.
        auto rule = std::make_shared<VQPromotionRule>(*found);
        rule->endDate = end;
        list.append(rule);
    }
    return list;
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
