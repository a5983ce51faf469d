// Row reading of the mapping and flavour-product records.
#include "catalog/VQFlavorProductModel.h"
#include "catalog/VQProductAttributeMapping.h"
#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductattributerows_detail {

using namespace storeoptionrecord;
using M = VQProductAttributeMapping;
using F = VQFlavorProductModel;

const std::array<Field<M>, 3> kMappingFields = {{
    int64Field("productAttributeUid", &M::productAttributeUid, "product_attribute_uid"),
    int64Field("productUid", &M::productUid, "product_uid"),
    int32Field("suggest", &M::suggest),
}};

const std::array<Field<F>, 6> kFlavorFields = {{
    int64Field("tid", &F::tid),
    int64Field("userId", &F::userId),
    int64Field("productattributeUid", &F::productattributeUid),
    int64Field("productUid", &F::productUid),
    int64Field("productUnitUid", &F::productUnitUid),
    int64Field("productQuantity", &F::productQuantity),
}};

} // namespace vqproductattributerows_detail

VQProductAttributeMapping::VQProductAttributeMapping(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductAttributeMapping>(*this, rs, vqproductattributerows_detail::kMappingFields);
}

QJsonObject VQProductAttributeMapping::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductAttributeMapping>(*this, json, vqproductattributerows_detail::kMappingFields);
    return json;
}

VQFlavorProductModel::VQFlavorProductModel(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQFlavorProductModel>(*this, rs, vqproductattributerows_detail::kFlavorFields);
}
