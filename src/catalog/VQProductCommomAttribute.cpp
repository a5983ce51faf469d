#include "catalog/VQProductCommomAttribute.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqproductcommomattribute_fields {

using namespace storeoptionrecord;
using C = VQProductCommomAttribute;

const std::array<Field<C>, 17> kFields = {{
    int64Field("productUid", &C::productUid),
    decimalField("rewardPoint", &C::rewardPoint),
    int32Field("canAppointed", &C::canAppointed),
    int64Field("commissionType", &C::commissionType),
    decimalField("commissionValue", &C::commissionValue),
    int64Field("rewardPointType", &C::rewardPointType),
    int32Field("isTiming", &C::isTiming),
    int32Field("minutesForSalePrice", &C::minutesForSalePrice),
    int32Field("atLeastMinutes", &C::atLeastMinutes),
    int32Field("enableBatch", &C::enableBatch),
    int64Field("stockDeductionType", &C::stockDeductionType),
    textField("pluCode", &C::pluCode),
    int64Field("brandUid", &C::brandUid),
    decimalField("stockPosition", &C::stockPosition),
    int64Field("discardPriceType", &C::discardPriceType),
    int32Field("preparationTime", &C::preparationTime),
    flagField("isPacking", &C::isPacking),
}};

} // namespace vqproductcommomattribute_fields

VQProductCommomAttribute::VQProductCommomAttribute(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQProductCommomAttribute>(*this, rs, vqproductcommomattribute_fields::kFields);
}

QJsonObject VQProductCommomAttribute::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQProductCommomAttribute>(*this, json, vqproductcommomattribute_fields::kFields);
    return json;
}
