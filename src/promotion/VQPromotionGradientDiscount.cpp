#include "promotion/VQPromotionGradientDiscount.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotiongradientdiscount_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using R = VQPromotionGradientDiscount;

const std::array<storeoptionrecord::Field<R>, 7> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("userId", &R::userId),
    int64Field("promotionRuleUid", &R::promotionRuleUid),
    int64Field("promotionProductSelectionRuleUid", &R::promotionProductSelectionRuleUid),
    int32Field("discountType", &R::discountType),
    int32Field("preferentialType", &R::preferentialType),
    int32Field("limitSameProduct", &R::limitSameProduct),
}};

} // namespace vqpromotiongradientdiscount_detail

VQPromotionGradientDiscount::VQPromotionGradientDiscount(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionGradientDiscount>(*this, rs, vqpromotiongradientdiscount_detail::kFields);
}

QJsonObject VQPromotionGradientDiscount::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionGradientDiscount>(*this, json, vqpromotiongradientdiscount_detail::kFields);
    return json;
}
