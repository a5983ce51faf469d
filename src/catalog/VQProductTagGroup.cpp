#include "catalog/VQProductTagGroup.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproducttaggroup_fields {

using namespace storeoptionrecord;
using C = VQProductTagGroup;

const std::array<Field<C>, 5> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("uid", &C::uid),
    textField("name", &C::name),
    int32Field("groupType", &C::groupType),
    int32Field("orderIndex", &C::orderIndex),
}};

} // namespace vqproducttaggroup_fields

VQProductTagGroup::VQProductTagGroup(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductTagGroup>(*this, rs, vqproducttaggroup_fields::kFields);
}

QJsonObject VQProductTagGroup::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductTagGroup>(*this, json, vqproducttaggroup_fields::kFields);
    return json;
}
