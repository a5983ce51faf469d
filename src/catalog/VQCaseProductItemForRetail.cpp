#include "catalog/VQCaseProductItemForRetail.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcaseproductitemforretail_fields {

using namespace storeoptionrecord;
using C = VQCaseProductItemForRetail;

const std::array<Field<C>, 7> kFields = {{
    int32Field("_id", &C::_id, "id"),
    int64Field("uid", &C::uid),
    int64Field("caseProductUid", &C::caseProductUid, "case_product_uid"),
    int64Field("caseItemProductUid", &C::caseItemProductUid, "case_item_product_uid"),
    int64Field("caseProductUnitUid", &C::caseProductUnitUid),
    int64Field("caseItemProductUnitUid", &C::caseItemProductUnitUid),
    decimalField("caseItemProductQuantity", &C::caseItemProductQuantity, "case_item_product_quantity"),
}};

} // namespace vqcaseproductitemforretail_fields

VQCaseProductItemForRetail::VQCaseProductItemForRetail(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCaseProductItemForRetail>(*this, rs, vqcaseproductitemforretail_fields::kFields);
}

QJsonObject VQCaseProductItemForRetail::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCaseProductItemForRetail>(*this, json, vqcaseproductitemforretail_fields::kFields);
    return json;
}
