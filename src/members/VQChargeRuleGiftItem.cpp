#include "members/VQChargeRuleGiftItem.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqchargerulegiftitem_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::uidField;
using R = VQChargeRuleGiftItem;

const std::array<storeoptionrecord::Field<R>, 11> kFields = {{
    int64Field("id", &R::_id, "rid"),
    uidField("userId", &R::userId),
    uidField("chargeRuleUid", &R::chargeRuleUid),
    decimalField("giftAmount", &R::giftAmount),
    int32Field("giftPoint", &R::giftPoint),
    uidField("giftCouponUid", &R::giftCouponUid),
    int32Field("giftType", &R::giftType),
    int32Field("rewardType", &R::rewardType),
    int32Field("rewardCycle", &R::rewardCycle),
    int32Field("rewardTimes", &R::rewardTimes),
    uidField("giftShoppingCardRuleUid", &R::giftShoppingCardRuleUid),
}};

} // namespace vqchargerulegiftitem_detail

VQChargeRuleGiftItem::VQChargeRuleGiftItem(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQChargeRuleGiftItem>(*this, rs, vqchargerulegiftitem_detail::kFields);
}

QJsonObject VQChargeRuleGiftItem::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQChargeRuleGiftItem>(*this, json, vqchargerulegiftitem_detail::kFields);
    return json;
}
