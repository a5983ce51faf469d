#include "catalog/VQProductAttributePackage.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductattributepackage_detail {

using namespace storeoptionrecord;
using P = VQProductAttributePackage;

const std::array<Field<P>, 4> kFields = {{
    int64Field("uid", &P::uid),
    textField("packageName", &P::packageName),
    int32Field("packageType", &P::packageType),
    int32Field("sortValue", &P::sortValue),
}};

} // namespace vqproductattributepackage_detail

VQProductAttributePackage::VQProductAttributePackage(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductAttributePackage>(*this, rs, vqproductattributepackage_detail::kFields);
}

QJsonObject VQProductAttributePackage::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductAttributePackage>(*this, json, vqproductattributepackage_detail::kFields);
    return json;
}
