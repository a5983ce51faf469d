#include "payment/VQCustomPayMethod.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "payment/VQPayMethodRows.h"

#include <array>

namespace vqcustompaymethod_detail {

using storeoptionrecord::dateField;
using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQCustomPayMethod;

const std::array<storeoptionrecord::Field<R>, 8> kFields = {{
    uidField("uid", &R::uid),
    int32Field("code", &R::code),
    textField("name", &R::name),
    int32Field("enable", &R::enable),
    dateField("datetime", &R::datetime, &storeoptionrecord::storedDate),
    int32Field("useForRecharge", &R::useForRecharge),
    int32Field("orderNum", &R::orderNum),
    decimalField("surcharge", &R::surcharge),
}};

} // namespace vqcustompaymethod_detail

VQCustomPayMethod::VQCustomPayMethod(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomPayMethod>(*this, rs, vqcustompaymethod_detail::kFields);
    orderNum = paymethodrows::orderNumOf(rs);
}

QJsonObject VQCustomPayMethod::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomPayMethod>(*this, json, vqcustompaymethod_detail::kFields);
    return json;
}
