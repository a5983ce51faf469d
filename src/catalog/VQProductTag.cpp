#include "catalog/VQProductTag.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproducttag_fields {

using namespace storeoptionrecord;
using C = VQProductTag;

const std::array<Field<C>, 5> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("uid", &C::uid),
    int64Field("groupUid", &C::groupUid),
    textField("name", &C::name),
    int32Field("orderIndex", &C::orderIndex),
}};

} // namespace vqproducttag_fields

VQProductTag::VQProductTag(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductTag>(*this, rs, vqproducttag_fields::kFields);
}

QJsonObject VQProductTag::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductTag>(*this, json, vqproducttag_fields::kFields);
    return json;
}
