#include "promotion/VQPromotionRuleDao.h"

#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQPromotionRule> VQPromotionRuleDao::findByPromotionCouponUid(std::int64_t couponUid)
{
    std::shared_ptr<VQPromotionRule> rule;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQPromotionRule>(
            db, QStringLiteral("select * from `promotion_rule` where `promotion_coupon_uid`=? and `enabled`=1 limit 1"),
            QString::number(couponUid));
        if (!rows.isEmpty())
            rule = rows.first();
    });
    return rule;
}
