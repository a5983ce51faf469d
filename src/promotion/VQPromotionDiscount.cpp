#include "promotion/VQPromotionDiscount.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotiondiscount_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using R = VQPromotionDiscount;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    int64Field("product_uid", &R::productUid),
    decimalField("discount", &R::discount),
    int64Field("promotionProductSelectionRuleUid", &R::promotionProductSelectionRuleUid),
}};

} // namespace vqpromotiondiscount_detail

VQPromotionDiscount::VQPromotionDiscount(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionDiscount>(*this, rs, vqpromotiondiscount_detail::kFields);
}

QJsonObject VQPromotionDiscount::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionDiscount>(*this, json, vqpromotiondiscount_detail::kFields);
    return json;
}
