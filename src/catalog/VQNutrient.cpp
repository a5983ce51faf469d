#include "catalog/VQNutrient.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqnutrient_fields {

using namespace storeoptionrecord;
using C = VQNutrient;

const std::array<Field<C>, 5> kFields = {{
    int64Field("uid", &C::uid),
    int64Field("userId", &C::userId),
    textField("name", &C::name),
    textField("unitName", &C::unitName),
    decimalField("standardQuantity", &C::standardQuantity),
}};

} // namespace vqnutrient_fields

VQNutrient::VQNutrient(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQNutrient>(*this, rs, vqnutrient_fields::kFields);
}

QJsonObject VQNutrient::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQNutrient>(*this, json, vqnutrient_fields::kFields);
    return json;
}
