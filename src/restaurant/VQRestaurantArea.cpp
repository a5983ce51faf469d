#include "restaurant/VQRestaurantArea.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqrestaurantarea_detail {

using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQRestaurantArea;

const std::array<storeoptionrecord::Field<R>, 3> kFields = {{
    uidField("uid", &R::uid),
    uidField("userId", &R::userId, "user_id"),
    textField("name", &R::name),
}};

} // namespace vqrestaurantarea_detail

VQRestaurantArea::VQRestaurantArea(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQRestaurantArea>(*this, rs, vqrestaurantarea_detail::kFields);
}

QJsonObject VQRestaurantArea::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQRestaurantArea>(*this, json, vqrestaurantarea_detail::kFields);
    return json;
}
