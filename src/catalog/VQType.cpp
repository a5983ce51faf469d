#include "catalog/VQType.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqtype_detail {

using namespace storeoptionrecord;
using T = VQType;

const std::array<Field<T>, 7> kFields = {{
    int64Field("uid", &T::uid),
    int64Field("parentUid", &T::parentUid),
    textField("name", &T::name),
    flagField("enabled", &T::enabled),
    int32Field("categoryOrder", &T::categoryOrder, "order"),
    flagField("hide", &T::hide),
    int64Field("categoryType", &T::categoryType),
}};

} // namespace vqtype_detail

VQType::VQType(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQType>(*this, rs, vqtype_detail::kFields);
}

std::shared_ptr<VQType> VQType::copyWithZone() const
{
    auto copy = std::make_shared<VQType>(*this);
    copy->setIsSelected(false);
    return copy;
}

QJsonObject VQType::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQType>(*this, json, vqtype_detail::kFields);
    return json;
}
