#include "members/VQChargeRuleCustomerCategory.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqchargerulecustomercategory_detail {

using storeoptionrecord::int64Field;
using storeoptionrecord::uidField;
using R = VQChargeRuleCustomerCategory;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    int64Field("id", &R::_id, "rid"),
    uidField("ruleUserId", &R::ruleUserId),
    uidField("ruleUid", &R::ruleUid),
    uidField("customerCategoryUid", &R::customerCategoryUid),
}};

} // namespace vqchargerulecustomercategory_detail

VQChargeRuleCustomerCategory::VQChargeRuleCustomerCategory(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQChargeRuleCustomerCategory>(*this, rs, vqchargerulecustomercategory_detail::kFields);
}

QJsonObject VQChargeRuleCustomerCategory::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQChargeRuleCustomerCategory>(*this, json, vqchargerulecustomercategory_detail::kFields);
    return json;
}
