#include "catalog/VQCaseProduct.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcaseproduct_fields {

using namespace storeoptionrecord;
using C = VQCaseProduct;

const std::array<Field<C>, 6> kFields = {{
    int64Field("uid", &C::uid),
    int64Field("caseProductUid", &C::caseProductUid, "case_product_uid"),
    int64Field("caseItemProductUid", &C::caseItemProductUid, "case_item_product_uid"),
    realField("caseItemProductQuantity", &C::caseItemProductQuantity, "case_item_product_quantity"),
    int64Field("caseProductUnitUid", &C::caseProductUnitUid),
    int64Field("caseItemProductUnitUid", &C::caseItemProductUnitUid),
}};

} // namespace vqcaseproduct_fields

VQCaseProduct::VQCaseProduct(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCaseProduct>(*this, rs, vqcaseproduct_fields::kFields);
}

QJsonObject VQCaseProduct::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCaseProduct>(*this, json, vqcaseproduct_fields::kFields);
    return json;
}
