#include "members/VQPrepaidcardrule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqprepaidcardrule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQPrepaidcardrule;

const std::array<storeoptionrecord::Field<R>, 11> kFields = {{
    uidField("rid", &R::rid),
    uidField("userId", &R::userId),
    uidField("uid", &R::uid),
    int32Field("enable", &R::enable),
    decimalField("cardAmount", &R::cardAmount),
    decimalField("depositAmount", &R::depositAmount),
    decimalField("sellPrice", &R::sellPrice),
    textField("beginDateTime", &R::beginDateTime),
    textField("endDateTime", &R::endDateTime),
    textField("dateTime", &R::dateTime),
    textField("name", &R::name),
}};

} // namespace vqprepaidcardrule_detail

VQPrepaidcardrule::VQPrepaidcardrule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPrepaidcardrule>(*this, rs, vqprepaidcardrule_detail::kFields);
}

QJsonObject VQPrepaidcardrule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPrepaidcardrule>(*this, json, vqprepaidcardrule_detail::kFields);
    return json;
}
