#include "members/VQCustomerPointExchangeAmount.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomerpointexchangeamount_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::uidField;
using R = VQCustomerPointExchangeAmount;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    int64Field("id", &R::_id),
    int64Field("userId", &R::userId),
    uidField("uid", &R::uid),
    decimalField("pointExchangeAmount", &R::pointExchangeAmount),
    decimalField("amountToExchange", &R::amountToExchange),
}};

} // namespace vqcustomerpointexchangeamount_detail

VQCustomerPointExchangeAmount::VQCustomerPointExchangeAmount(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerPointExchangeAmount>(*this, rs, vqcustomerpointexchangeamount_detail::kFields);
}

QJsonObject VQCustomerPointExchangeAmount::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerPointExchangeAmount>(*this, json, vqcustomerpointexchangeamount_detail::kFields);
    return json;
}
