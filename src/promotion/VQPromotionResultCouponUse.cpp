// Which selected promotion coupons the last run used, and how often.
#include "promotion/VQPromotionResult.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionCashBackBundle.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionCombosBundle.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionDiscountBundle.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionSecondDiscountsBundle.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <algorithm>
#include <cmath>

void VQPromotionResult::getPromotionInfoByItems(const Items& items,
                                                QMap<std::int64_t, QSet<std::int64_t>>& ruleUidAndPromotionUidsMap,
                                                QSet<std::int64_t>& efficientRuleUids)
{
    for (const auto& line : items) {
        for (const auto& detail : line->discountDetails) {
            if (detail->discountRuleUid == 0)
                continue;
            efficientRuleUids.insert(detail->discountRuleUid);
            ruleUidAndPromotionUidsMap[detail->discountRuleUid].insert(line->promotionUid);
        }
    }
}

std::int32_t VQPromotionResult::multipleByPromotionUid(std::int64_t promotionUid) const
{
    // Units of product-discount bundles are summed from 0: a promotion found
    // in no list still counts once, and one use covers a sale that needs one.
    double units = 0;
    bool found = false;
    for (const auto& bundle : discountBundles) {
        if (bundle->promotionUid != promotionUid || !bundle->item)
            continue;
        units = std::trunc(units + bundle->item->quantity);
        found = true;
    }
    std::int32_t multiple = found ? static_cast<std::int32_t>(units) : 1;
    for (const auto& bundle : secondDiscountsBundles) {
        if (bundle->promotionUid == promotionUid && bundle->secondDiscountsItem) {
            multiple = static_cast<std::int32_t>(std::trunc(bundle->secondDiscountsItem->quantity));
            break;
        }
    }
    for (const auto& bundle : comboBundles) {
        if (bundle->promotionUid == promotionUid) {
            multiple = static_cast<std::int32_t>(bundle->minMultiple);
            break;
        }
    }
    return multiple;
}

std::int32_t VQPromotionResult::efficientQuantityByPromotionUids(const QSet<std::int64_t>& promotionUids) const
{
    std::int32_t sum = 0;
    for (const auto uid : promotionUids)
        sum += multipleByPromotionUid(uid);
    return sum;
}

bool VQPromotionResult::isUseCoupon()
{
    const auto coupons = VQPromotionCouponHelper::getPromotionCouponList();
    for (const auto& coupon : coupons)
        coupon->isUseCoupon = false;
    QMap<std::int64_t, QSet<std::int64_t>> promotionUids;
    QSet<std::int64_t> ruleUidSet;
    getPromotionInfoByItems(appliedItems, promotionUids, ruleUidSet);
    QList<std::int64_t> ruleUids(ruleUidSet.cbegin(), ruleUidSet.cend());
    std::sort(ruleUids.begin(), ruleUids.end());

    bool used = false;
    for (const auto ruleUid : ruleUids) {
        const auto rule = VQPromotionRuleDao::findByRuleUid(ruleUid);
        const QSet<std::int64_t> promotions = promotionUids.value(ruleUid);
        if (promotions.isEmpty())
            continue;
        const std::int32_t quantity = efficientQuantityByPromotionUids(promotions);
        const std::int32_t limit = rule ? rule->maxDiscountableQuantity : 0;
        std::int32_t needed = 1;
        if (limit != 0)
            needed = quantity / limit + (quantity % limit != 0 ? 1 : 0);
        if (needed == 0)
            continue;
        if (const auto cashBack = VQPromotionCashBackDao::findByRuleUid(ruleUid)) {
            platform::Decimal given;
            for (const auto& bundle : cashBackBundles) {
                if (bundle->ruleUid == ruleUid) {
                    given = bundle->backAmount;
                    break;
                }
            }
            // A row giving nothing back has no multiple: no use.
            const bool divisible = !cashBack->backAmount.isNaN() && !cashBack->backAmount.isZero() && !given.isNaN();
            needed = divisible ? static_cast<std::int32_t>(std::trunc((given / cashBack->backAmount).doubleValue())) : 0;
            if (needed <= 0)
                continue;
        }
        const std::int64_t couponUid = rule ? rule->promotionCouponUid : 0;
        std::int32_t counted = 0;
        for (const auto& coupon : coupons) {
            if (couponUid != 0 && coupon->uid == couponUid) {
                used = true;
                coupon->isUseCoupon = true;
                if (needed - counted < coupon->userCount)
                    coupon->userCount = needed - counted;
                counted += coupon->userCount;
            }
            if (counted >= needed)
                break;
        }
    }
    return used;
}
