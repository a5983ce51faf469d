#include "promotion/VQPromotionRuleCustomerCategory.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotionrulecustomercategory_detail {

using storeoptionrecord::int64Field;
using R = VQPromotionRuleCustomerCategory;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("id", &R::_id),
    int64Field("ruleUserId", &R::ruleUserId),
    int64Field("ruleUid", &R::ruleUid),
    int64Field("customerUserId", &R::customerUserId),
    int64Field("customerCategoryUid", &R::customerCategoryUid),
}};

} // namespace vqpromotionrulecustomercategory_detail

VQPromotionRuleCustomerCategory::VQPromotionRuleCustomerCategory(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionRuleCustomerCategory>(*this, rs, vqpromotionrulecustomercategory_detail::kFields);
}

QJsonObject VQPromotionRuleCustomerCategory::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionRuleCustomerCategory>(*this, json, vqpromotionrulecustomercategory_detail::kFields);
    return json;
}
