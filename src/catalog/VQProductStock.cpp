#include "catalog/VQProductStock.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductstock_fields {

using namespace storeoptionrecord;
using C = VQProductStock;

const std::array<Field<C>, 2> kFields = {{
    int64Field("productUid", &C::productUid),
    decimalField("stock", &C::stock),
}};

} // namespace vqproductstock_fields

QJsonObject VQProductStock::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductStock>(*this, json, vqproductstock_fields::kFields);
    return json;
}
