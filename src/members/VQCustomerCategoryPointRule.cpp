#include "members/VQCustomerCategoryPointRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqcustomercategorypointrule_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::uidField;
using R = VQCustomerCategoryPointRule;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("id", &R::_id),
    int64Field("userId", &R::userId),
    uidField("uid", &R::uid),
    uidField("categoryUid", &R::categoryUid),
    decimalField("nomalMultiple", &R::nomalMultiple),
    decimalField("birthdayMultiple", &R::birthdayMultiple),
}};

} // namespace vqcustomercategorypointrule_detail

VQCustomerCategoryPointRule::VQCustomerCategoryPointRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQCustomerCategoryPointRule>(*this, rs, vqcustomercategorypointrule_detail::kFields);
}

QJsonObject VQCustomerCategoryPointRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQCustomerCategoryPointRule>(*this, json, vqcustomercategorypointrule_detail::kFields);
    return json;
}
