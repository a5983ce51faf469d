#include "members/VQCustomerPointRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomerpointrule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::uidField;
using R = VQCustomerPointRule;

const std::array<storeoptionrecord::Field<R>, 12> kFields = {{
    uidField("uid", &R::uid),
    int32Field("enablePointReward", &R::enablePointReward),
    int32Field("pointRewardType", &R::pointRewardType),
    decimalField("amountExchangePoint", &R::amountExchangePoint),
    int32Field("enablePointExchange", &R::enablePointExchange),
    int32Field("pointExchangeType", &R::pointExchangeType),
    decimalField("pointExchangeAmount", &R::pointExchangeAmount),
    decimalField("pointExchangeOneProduct", &R::pointExchangeOneProduct),
    decimalField("amountToExchange", &R::amountToExchange),
    decimalField("pointRewardRequiredAmount", &R::pointRewardRequiredAmount),
    int32Field("barcodeProductPoint", &R::barcodeProductPoint),
    int32Field("resetPoint", &R::resetPoint),
}};

} // namespace vqcustomerpointrule_detail

VQCustomerPointRule::VQCustomerPointRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerPointRule>(*this, rs, vqcustomerpointrule_detail::kFields);
}

QJsonObject VQCustomerPointRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerPointRule>(*this, json, vqcustomerpointrule_detail::kFields);
    return json;
}
