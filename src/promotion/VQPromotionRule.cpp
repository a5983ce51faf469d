#include "promotion/VQPromotionRule.h"

#include "core/database/DBResultSet.h"

VQPromotionRule::VQPromotionRule(DBResultSet& rs, DBConnection&)
{
    uid = rs.stringForColumn(QStringLiteral("uid")).toLongLong();
    type = rs.stringForColumn(QStringLiteral("type"));
    name = rs.stringForColumn(QStringLiteral("name"));
    enabled = rs.intForColumn(QStringLiteral("enabled"));
    promotionCouponUid = rs.stringForColumn(QStringLiteral("promotion_coupon_uid")).toLongLong();
    forCustomer = rs.boolForColumn(QStringLiteral("forCustomer"));
    forEShop = rs.boolForColumn(QStringLiteral("forEShop"));
    forRShop = rs.boolForColumn(QStringLiteral("forRShop"));
}
