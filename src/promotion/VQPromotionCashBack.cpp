#include "promotion/VQPromotionCashBack.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotioncashback_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using R = VQPromotionCashBack;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    decimalField("require_amount", &R::requireAmount),
    decimalField("back_amount", &R::backAmount),
    int64Field("promotionProductSelectionRuleUid", &R::promotionProductSelectionRuleUid),
    int32Field("stackableQuantity", &R::stackableQuantity),
}};

} // namespace vqpromotioncashback_detail

VQPromotionCashBack::VQPromotionCashBack(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionCashBack>(*this, rs, vqpromotioncashback_detail::kFields);
    // A limit of 0 or less (or none) still lets the row give once.
    if (stackableQuantity <= 0)
        stackableQuantity = 1;
}

QJsonObject VQPromotionCashBack::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionCashBack>(*this, json, vqpromotioncashback_detail::kFields);
    return json;
}
