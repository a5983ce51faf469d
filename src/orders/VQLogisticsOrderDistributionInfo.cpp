#include "orders/VQLogisticsOrderDistributionInfo.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqlogisticsorderdistributioninfo_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQLogisticsOrderDistributionInfo;

const std::array<storeoptionrecord::Field<R>, 8> kFields = {{
    uidField("id", &R::_id, "tid"),
    uidField("userId", &R::userId),
    int32Field("content", &R::content),
    textField("updateTime", &R::updateTime),
    textField("deliverName", &R::deliverName),
    uidField("logisticsOrderUid", &R::logisticsOrderUid),
    textField("currentStatus", &R::currentStatus),
    textField("deliverTel", &R::deliverTel),
}};

} // namespace vqlogisticsorderdistributioninfo_detail

VQLogisticsOrderDistributionInfo::VQLogisticsOrderDistributionInfo(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQLogisticsOrderDistributionInfo>(*this, rs, vqlogisticsorderdistributioninfo_detail::kFields);
}

QJsonObject VQLogisticsOrderDistributionInfo::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQLogisticsOrderDistributionInfo>(*this, json, vqlogisticsorderdistributioninfo_detail::kFields);
    return json;
}
