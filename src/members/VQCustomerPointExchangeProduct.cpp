#include "members/VQCustomerPointExchangeProduct.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomerpointexchangeproduct_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::uidField;
using R = VQCustomerPointExchangeProduct;

const std::array<storeoptionrecord::Field<R>, 2> kFields = {{
    uidField("productUid", &R::productUid),
    decimalField("pointExchangeOneProduct", &R::pointExchangeOneProduct),
}};

} // namespace vqcustomerpointexchangeproduct_detail

VQCustomerPointExchangeProduct::VQCustomerPointExchangeProduct(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerPointExchangeProduct>(*this, rs, vqcustomerpointexchangeproduct_detail::kFields);
}

QJsonObject VQCustomerPointExchangeProduct::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerPointExchangeProduct>(*this, json, vqcustomerpointexchangeproduct_detail::kFields);
    return json;
}
