#include "promotion/VQPromotionProductSelectionRuleItem.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotionproductselectionruleitem_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionProductSelectionRuleItem;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int32Field("id", &R::_id),
    int64Field("uid", &R::uid),
    int64Field("productSelectionRuleUid", &R::productSelectionRuleUid),
    textField("entityType", &R::entityType),
    int64Field("entityKey", &R::entityKey),
    int32Field("includeType", &R::includeType),
}};

} // namespace vqpromotionproductselectionruleitem_detail

VQPromotionProductSelectionRuleItem::VQPromotionProductSelectionRuleItem(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionProductSelectionRuleItem>(*this, rs, vqpromotionproductselectionruleitem_detail::kFields);
}

QJsonObject VQPromotionProductSelectionRuleItem::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionProductSelectionRuleItem>(*this, json, vqpromotionproductselectionruleitem_detail::kFields);
    return json;
}
