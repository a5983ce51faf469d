#include "promotion/VQPromotionRedemption.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "promotion/VQPromotionUtil.h"

#include <array>

namespace vqpromotionredemption_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionRedemption;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    decimalField("require_amount", &R::requireAmount),
    decimalField("redemption_amount", &R::redemptionAmount),
    textField("redemption_product_set", &R::redemptionProductSet),
}};

} // namespace vqpromotionredemption_detail

VQPromotionRedemption::VQPromotionRedemption(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionRedemption>(*this, rs, vqpromotionredemption_detail::kFields);
}

QJsonObject VQPromotionRedemption::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionRedemption>(*this, json, vqpromotionredemption_detail::kFields);
    return json;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionRedemption::redemptionItems()
{
    if (!redemptionItems_)
        redemptionItems_ = VQPromotionUtil::parseProductSetToItems(redemptionProductSet);
    return *redemptionItems_;
}
