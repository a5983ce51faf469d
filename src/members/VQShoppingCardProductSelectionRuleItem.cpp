#include "members/VQShoppingCardProductSelectionRuleItem.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqshoppingcardproductselectionruleitem_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using storeoptionrecord::uidField;
using R = VQShoppingCardProductSelectionRuleItem;

const std::array<storeoptionrecord::Field<R>, 7> kFields = {{
    uidField("id", &R::_id),
    uidField("uid", &R::uid),
    uidField("userId", &R::userId),
    uidField("productSelectionRuleUid", &R::productSelectionRuleUid),
    textField("entityType", &R::entityType),
    textField("entityKey", &R::entityKey),
    int32Field("includeType", &R::includeType),
}};

} // namespace vqshoppingcardproductselectionruleitem_detail

VQShoppingCardProductSelectionRuleItem::VQShoppingCardProductSelectionRuleItem(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQShoppingCardProductSelectionRuleItem>(*this, rs, vqshoppingcardproductselectionruleitem_detail::kFields);
}

QJsonObject VQShoppingCardProductSelectionRuleItem::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQShoppingCardProductSelectionRuleItem>(*this, json, vqshoppingcardproductselectionruleitem_detail::kFields);
    return json;
}
