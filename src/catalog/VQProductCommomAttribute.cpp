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
    int32Field("commissionType", &C::commissionType),
    textField("commissionValue", &C::commissionValue),
    textField("rewardPointType", &C::rewardPointType),
    int32Field("isTiming", &C::isTiming),
    int32Field("minutesForSalePrice", &C::minutesForSalePrice),
    int32Field("atLeastMinutes", &C::atLeastMinutes),
    int32Field("enableBatch", &C::enableBatch),
    int32Field("stockDeductionType", &C::stockDeductionType),
    int64Field("pluCode", &C::pluCode),
    int64Field("brandUid", &C::brandUid),
    textField("stockPosition", &C::stockPosition),
    int32Field("discardPriceType", &C::discardPriceType),
    int32Field("preparationTime", &C::preparationTime),
    int32Field("isPacking", &C::isPacking),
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
