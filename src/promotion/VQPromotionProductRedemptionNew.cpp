#include "promotion/VQPromotionProductRedemptionNew.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotionproductredemptionnew_detail {

using storeoptionrecord::int64Field;
using R = VQPromotionProductRedemptionNew;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("id", &R::_id),
    int64Field("uid", &R::uid),
    int64Field("promotionRuleUid", &R::promotionRuleUid),
    int64Field("promotionProductRedemptionGroupUid", &R::promotionProductRedemptionGroupUid),
    int64Field("productUid", &R::productUid),
    int64Field("promotionOptionPackageUid", &R::promotionOptionPackageUid),
}};

} // namespace vqpromotionproductredemptionnew_detail

VQPromotionProductRedemptionNew::VQPromotionProductRedemptionNew(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionProductRedemptionNew>(*this, rs, vqpromotionproductredemptionnew_detail::kFields);
}

QJsonObject VQPromotionProductRedemptionNew::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionProductRedemptionNew>(*this, json, vqpromotionproductredemptionnew_detail::kFields);
    return json;
}
