#include "closing/VQInComeExpensesType.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqincomeexpensestype_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQInComeExpensesType;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    uidField("userid", &R::userid),
    int64Field("uid", &R::uid),
    textField("content", &R::content),
    int32Field("enable", &R::enable),
    textField("datetime", &R::datetime),
}};

} // namespace vqincomeexpensestype_detail

VQInComeExpensesType::VQInComeExpensesType(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQInComeExpensesType>(*this, rs, vqincomeexpensestype_detail::kFields);
}

QJsonObject VQInComeExpensesType::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQInComeExpensesType>(*this, json, vqincomeexpensestype_detail::kFields);
    return json;
}
