#include "members/VQCategoryPointRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcategorypointrule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::uidField;
using R = VQCategoryPointRule;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("id", &R::_id),
    int64Field("userId", &R::userId),
    uidField("categoryUid", &R::categoryUid),
    int32Field("ruleType", &R::ruleType),
    decimalField("fixedPoint", &R::fixedPoint),
    decimalField("sellPricePercent", &R::sellPricePercent),
}};

} // namespace vqcategorypointrule_detail

VQCategoryPointRule::VQCategoryPointRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCategoryPointRule>(*this, rs, vqcategorypointrule_detail::kFields);
}

QJsonObject VQCategoryPointRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCategoryPointRule>(*this, json, vqcategorypointrule_detail::kFields);
    return json;
}
