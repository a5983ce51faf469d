#include "promotion/VQPromotionRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/time/DateFormats.h"

#include <array>

namespace vqpromotionrule_detail {

using storeoptionrecord::flagField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionRule;

const std::array<storeoptionrecord::Field<R>, 18> kFields = {{
    int64Field("uid", &R::uid),
    textField("type", &R::type),
    textField("name", &R::name),
    int32Field("enabled", &R::enabled),
    int32Field("discountHighPriceProductFirst", &R::discountHighPriceProductFirst),
    int32Field("maxDiscountableQuantity", &R::maxDiscountableQuantity),
    int64Field("promotion_coupon_uid", &R::promotionCouponUid),
    flagField("forCustomer", &R::forCustomer),
    flagField("enjoyCustomerDiscount", &R::enjoyCustomerDiscount),
    textField("cronExpression", &R::cronExpression),
    textField("excludeDateTime", &R::excludeDateTime),
    flagField("forEShop", &R::forEShop),
    flagField("forRShop", &R::forRShop),
    int32Field("useType", &R::useType),
    int32Field("shoppingCardRuleUserId", &R::shoppingCardRuleUserId),
    int64Field("shoppingCardRuleUid", &R::shoppingCardRuleUid),
    textField("sortValue", &R::sortValue),
    textField("paymethods", &R::paymethods),
}};

} // namespace vqpromotionrule_detail

VQPromotionRule::VQPromotionRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionRule>(*this, rs, vqpromotionrule_detail::kFields);
    // Stored as the cloud's text; a fraction of seconds is accepted too.
    startDate = DateFormats::dateWithFormat(rs.stringForColumn(QStringLiteral("start_date")), DateFormats::timestampFormatString());
    endDate = DateFormats::dateWithFormat(rs.stringForColumn(QStringLiteral("end_date")), DateFormats::timestampFormatString());
}

QJsonObject VQPromotionRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionRule>(*this, json, vqpromotionrule_detail::kFields);
    return json;
}
