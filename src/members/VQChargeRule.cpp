#include "members/VQChargeRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqchargerule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQChargeRule;

const std::array<storeoptionrecord::Field<R>, 17> kFields = {{
    uidField("uid", &R::uid),
    uidField("customerCategoryUid", &R::customerCategoryUid),
    decimalField("requireAmount", &R::requireAmount),
    int32Field("chargeType", &R::chargeType),
    uidField("chargeShoppingCardRuleUid", &R::chargeShoppingCardRuleUid),
    int32Field("giftType", &R::giftType),
    decimalField("giftAmount", &R::giftAmount),
    decimalField("giftPoint", &R::giftPoint),
    uidField("giftCouponUid", &R::giftCouponUid),
    uidField("giftShoppingCardRuleUid", &R::giftShoppingCardRuleUid),
    int32Field("rewardType", &R::rewardType),
    int32Field("rewardTimes", &R::rewardTimes),
    int32Field("rewardCycle", &R::rewardCycle),
    textField("expiredDate", &R::expiredDate),
    int32Field("enable", &R::enable),
    textField("showInRShop", &R::showInRShop),
    textField("showInEShop", &R::showInEShop),
}};

} // namespace vqchargerule_detail

VQChargeRule::VQChargeRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQChargeRule>(*this, rs, vqchargerule_detail::kFields);
}

QJsonObject VQChargeRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQChargeRule>(*this, json, vqchargerule_detail::kFields);
    return json;
}
