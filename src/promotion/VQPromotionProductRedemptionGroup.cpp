#include "promotion/VQPromotionProductRedemptionGroup.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotionproductredemptiongroup_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using R = VQPromotionProductRedemptionGroup;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("promotionRuleUid", &R::promotionRuleUid),
    decimalField("requireTotalAmount", &R::requireTotalAmount),
    decimalField("redemptionPrice", &R::redemptionPrice),
    int64Field("promotionProductSelectionRuleUid", &R::promotionProductSelectionRuleUid),
}};

} // namespace vqpromotionproductredemptiongroup_detail

VQPromotionProductRedemptionGroup::VQPromotionProductRedemptionGroup(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionProductRedemptionGroup>(*this, rs, vqpromotionproductredemptiongroup_detail::kFields);
}

QJsonObject VQPromotionProductRedemptionGroup::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionProductRedemptionGroup>(*this, json, vqpromotionproductredemptiongroup_detail::kFields);
    return json;
}
