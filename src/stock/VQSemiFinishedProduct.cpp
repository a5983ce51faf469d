#include "stock/VQSemiFinishedProduct.h"

#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqsemifinishedproduct_fields {

using namespace storeoptionrecord;
using C = VQSemiFinishedProduct;

const std::array<Field<C>, 5> kFields = {{
    int64Field("uid", &C::uid),
    int64Field("semiFinishedProductUid", &C::semiFinishedProductUid),
    int64Field("finishedProductUid", &C::finishedProductUid),
    int64Field("finishedProductUnitUid", &C::finishedProductUnitUid),
    decimalField("finishedProductQuantity", &C::finishedProductQuantity),
}};

} // namespace vqsemifinishedproduct_fields

QJsonObject VQSemiFinishedProduct::toJsonData() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQSemiFinishedProduct>(*this, json, vqsemifinishedproduct_fields::kFields);
    return json;
}
