#include "members/VQCustomerCategoryFestivalPointRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomercategoryfestivalpointrule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQCustomerCategoryFestivalPointRule;

const std::array<storeoptionrecord::Field<R>, 7> kFields = {{
    int64Field("id", &R::_id),
    int64Field("userId", &R::userId),
    uidField("uid", &R::uid),
    uidField("categoryUid", &R::categoryUid),
    decimalField("multiple", &R::multiple),
    textField("beginDate", &R::beginDate),
    textField("endDate", &R::endDate),
}};

} // namespace vqcustomercategoryfestivalpointrule_detail

VQCustomerCategoryFestivalPointRule::VQCustomerCategoryFestivalPointRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerCategoryFestivalPointRule>(*this, rs, vqcustomercategoryfestivalpointrule_detail::kFields);
}

QJsonObject VQCustomerCategoryFestivalPointRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerCategoryFestivalPointRule>(*this, json, vqcustomercategoryfestivalpointrule_detail::kFields);
    return json;
}
