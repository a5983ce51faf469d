#include "promotion/VQPromotionCouponDao.h"

#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQPromotionCoupon> VQPromotionCouponDao::findByCouponUid(std::int64_t uid)
{
    std::shared_ptr<VQPromotionCoupon> coupon;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQPromotionCoupon>(
            db, QStringLiteral("select * from `promotion_coupon` where `uid`=? limit 1"), QString::number(uid));
        if (!rows.isEmpty())
            coupon = rows.first();
    });
    return coupon;
}
