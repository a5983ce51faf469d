#include "catalog/VQProductUnitExchange.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductunitexchange_fields {

using namespace storeoptionrecord;
using C = VQProductUnitExchange;

const std::array<Field<C>, 8> kFields = {{
    int64Field("rid", &C::rid),
    int64Field("productUid", &C::productUid),
    int64Field("productUnitUid", &C::productUnitUid),
    decimalField("exchangeQuantity", &C::exchangeQuantity),
    int32Field("isBase", &C::isBase),
    int32Field("isRequest", &C::isRequest),
    int32Field("enable", &C::enable),
    int32Field("isStockTaking", &C::isStockTaking),
}};

} // namespace vqproductunitexchange_fields

VQProductUnitExchange::VQProductUnitExchange(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductUnitExchange>(*this, rs, vqproductunitexchange_fields::kFields);
}

QJsonObject VQProductUnitExchange::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductUnitExchange>(*this, json, vqproductunitexchange_fields::kFields);
    return json;
}
