#include "members/VQShoppingCardProductSelectionRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqshoppingcardproductselectionrule_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::uidField;
using R = VQShoppingCardProductSelectionRule;

const std::array<storeoptionrecord::Field<R>, 5> kFields = {{
    uidField("id", &R::_id),
    uidField("uid", &R::uid),
    uidField("userId", &R::userId),
    uidField("shoppingCardRuleUid", &R::shoppingCardRuleUid),
    int32Field("isIncludeAll", &R::isIncludeAll),
}};

} // namespace vqshoppingcardproductselectionrule_detail

VQShoppingCardProductSelectionRule::VQShoppingCardProductSelectionRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQShoppingCardProductSelectionRule>(*this, rs, vqshoppingcardproductselectionrule_detail::kFields);
}

QJsonObject VQShoppingCardProductSelectionRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQShoppingCardProductSelectionRule>(*this, json, vqshoppingcardproductselectionrule_detail::kFields);
    return json;
}
