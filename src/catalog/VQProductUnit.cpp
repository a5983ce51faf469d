#include "catalog/VQProductUnit.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductunit_fields {

using namespace storeoptionrecord;
using C = VQProductUnit;

const std::array<Field<C>, 5> kFields = {{
    int64Field("rid", &C::rid),
    int64Field("uid", &C::uid),
    textField("name", &C::name),
    int32Field("enable", &C::enable),
    int32Field("orderIndex", &C::orderIndex),
}};

} // namespace vqproductunit_fields

VQProductUnit::VQProductUnit(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductUnit>(*this, rs, vqproductunit_fields::kFields);
}

QJsonObject VQProductUnit::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductUnit>(*this, json, vqproductunit_fields::kFields);
    return json;
}
