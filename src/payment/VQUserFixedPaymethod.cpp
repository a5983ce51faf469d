#include "payment/VQUserFixedPaymethod.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "payment/VQPayMethodRows.h"

#include <array>

namespace vquserfixedpaymethod_detail {

using storeoptionrecord::dateField;
using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQUserFixedPaymethod;

const std::array<storeoptionrecord::Field<R>, 10> kFields = {{
    int64Field("id", &R::_id),
    uidField("uid", &R::uid),
    int32Field("code", &R::code),
    textField("name", &R::name),
    int32Field("showInClient", &R::showInClient),
    int32Field("useForRecharge", &R::useForRecharge),
    decimalField("surcharge", &R::surcharge),
    int32Field("orderNum", &R::orderNum),
    int32Field("enable", &R::enable),
    dateField("datetime", &R::datetime, &storeoptionrecord::storedDate),
}};

} // namespace vquserfixedpaymethod_detail

VQUserFixedPaymethod::VQUserFixedPaymethod(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQUserFixedPaymethod>(*this, rs, vquserfixedpaymethod_detail::kFields);
    orderNum = paymethodrows::orderNumOf(rs);
}

QJsonObject VQUserFixedPaymethod::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQUserFixedPaymethod>(*this, json, vquserfixedpaymethod_detail::kFields);
    return json;
}
