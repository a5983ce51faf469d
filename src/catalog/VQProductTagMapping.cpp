#include "catalog/VQProductTagMapping.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproducttagmapping_fields {

using namespace storeoptionrecord;
using C = VQProductTagMapping;

const std::array<Field<C>, 4> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("productUid", &C::productUid),
    int64Field("productTagUid", &C::productTagUid),
    dateField("createdDateTime", &C::createdDateTime, &storeoptionrecord::storedDate),
}};

} // namespace vqproducttagmapping_fields

VQProductTagMapping::VQProductTagMapping(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductTagMapping>(*this, rs, vqproducttagmapping_fields::kFields);
}

QJsonObject VQProductTagMapping::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductTagMapping>(*this, json, vqproducttagmapping_fields::kFields);
    return json;
}
