#include "restaurant/VQRestaurantTable.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqrestauranttable_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQRestaurantTable;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    uidField("uid", &R::uid),
    uidField("restaurantAreaUid", &R::restaurantAreaUid, "restaurant_area_uid"),
    textField("number", &R::number),
    textField("name", &R::name),
    int32Field("enable", &R::enable, "enabled"),
    int32Field("tableOrder", &R::tableOrder),
}};

} // namespace vqrestauranttable_detail

VQRestaurantTable::VQRestaurantTable(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQRestaurantTable>(*this, rs, vqrestauranttable_detail::kFields);
}

QJsonObject VQRestaurantTable::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQRestaurantTable>(*this, json, vqrestauranttable_detail::kFields);
    return json;
}
