#include "catalog/VQProductAttributeForClothing.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductattributeforclothing_fields {

using namespace storeoptionrecord;
using C = VQProductAttributeForClothing;

const std::array<Field<C>, 8> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("userId", &C::userId),
    int64Field("productUid", &C::productUid),
    textField("material", &C::material),
    textField("STC", &C::STC),
    textField("performStandard", &C::performStandard),
    textField("originalPlace", &C::originalPlace),
    textField("tagPrice", &C::tagPrice),
}};

} // namespace vqproductattributeforclothing_fields

VQProductAttributeForClothing::VQProductAttributeForClothing(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductAttributeForClothing>(
        *this, rs, vqproductattributeforclothing_fields::kFields);
}

QJsonObject VQProductAttributeForClothing::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductAttributeForClothing>(
        *this, json, vqproductattributeforclothing_fields::kFields);
    return json;
}
