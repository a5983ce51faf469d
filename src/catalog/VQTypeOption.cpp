#include "catalog/VQTypeOption.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqtypeoption_detail {

using namespace storeoptionrecord;
using C = VQTypeOption;

const std::array<Field<C>, 6> kFields = {{
    int64Field("categoryUid", &C::categoryUid),
    decimalField("discount", &C::discount),
    flagField("hideFromEShop", &C::hideFromEShop),
    int32Field("categoryOrder", &C::categoryOrder),
    textField("eShopDisplayName", &C::eShopDisplayName),
    flagField("hideFromClient", &C::hideFromClient),
}};

} // namespace vqtypeoption_detail

VQTypeOption::VQTypeOption(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQTypeOption>(*this, rs, vqtypeoption_detail::kFields);
}

QJsonObject VQTypeOption::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQTypeOption>(*this, json, vqtypeoption_detail::kFields);
    return json;
}
