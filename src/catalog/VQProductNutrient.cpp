#include "catalog/VQProductNutrient.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductnutrient_fields {

using namespace storeoptionrecord;
using C = VQProductNutrient;

const std::array<Field<C>, 5> kFields = {{
    int64Field("uid", &C::uid),
    int64Field("userId", &C::userId),
    int64Field("productUid", &C::productUid),
    int64Field("nutrientUid", &C::nutrientUid),
    decimalField("quantity", &C::quantity),
}};

} // namespace vqproductnutrient_fields

VQProductNutrient::VQProductNutrient(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductNutrient>(*this, rs, vqproductnutrient_fields::kFields);
}

QJsonObject VQProductNutrient::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductNutrient>(*this, json, vqproductnutrient_fields::kFields);
    return json;
}
