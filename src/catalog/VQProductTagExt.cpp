#include "catalog/VQProductTagExt.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproducttagext_fields {

using namespace storeoptionrecord;
using C = VQProductTagExt;

const std::array<Field<C>, 3> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("productTagUid", &C::productTagUid),
    decimalField("taxPercent", &C::taxPercent),
}};

} // namespace vqproducttagext_fields

VQProductTagExt::VQProductTagExt(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductTagExt>(*this, rs, vqproducttagext_fields::kFields);
}

QJsonObject VQProductTagExt::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductTagExt>(*this, json, vqproducttagext_fields::kFields);
    return json;
}
