#include "catalog/VQProductCustomerPrice.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductcustomerprice_fields {

using namespace storeoptionrecord;
using C = VQProductCustomerPrice;

const std::array<Field<C>, 9> kFields = {{
    int64Field("_id", &C::_id, "id"),
    int64Field("uid", &C::uid),
    int64Field("productUid", &C::productUid),
    int64Field("categoryUid", &C::categoryUid),
    int64Field("customerUid", &C::customerUid),
    decimalField("price", &C::price),
    int32Field("salable", &C::salable),
    decimalField("minQuantity", &C::minQuantity),
    decimalField("baseQuantity", &C::baseQuantity),
}};

} // namespace vqproductcustomerprice_fields

VQProductCustomerPrice::VQProductCustomerPrice(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductCustomerPrice>(*this, rs, vqproductcustomerprice_fields::kFields);
}

QJsonObject VQProductCustomerPrice::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductCustomerPrice>(*this, json, vqproductcustomerprice_fields::kFields);
    return json;
}
