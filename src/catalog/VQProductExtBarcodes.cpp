#include "catalog/VQProductExtBarcodes.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductextbarcodes_fields {

using namespace storeoptionrecord;
using C = VQProductExtBarcodes;

const std::array<Field<C>, 5> kFields = {{
    int32Field("userId", &C::userId),
    int64Field("uid", &C::uid),
    int64Field("productUid", &C::productUid),
    textField("extBarcode", &C::extBarcode),
    dateField("createdDatetime", &C::createdDatetime, &storeoptionrecord::storedDate),
}};

} // namespace vqproductextbarcodes_fields

VQProductExtBarcodes::VQProductExtBarcodes(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductExtBarcodes>(*this, rs, vqproductextbarcodes_fields::kFields);
}

QJsonObject VQProductExtBarcodes::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductExtBarcodes>(*this, json, vqproductextbarcodes_fields::kFields);
    return json;
}
