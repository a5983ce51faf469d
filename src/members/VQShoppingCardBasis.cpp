#include "members/VQShoppingCardBasis.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqshoppingcardbasis_detail {

using storeoptionrecord::uidField;
using R = VQShoppingCardBasis;

const std::array<storeoptionrecord::Field<R>, 3> kFields = {{
    uidField("uid", &R::uid),
    uidField("shoppingCardRuleUid", &R::shoppingCardRuleUid),
    uidField("categoryUid", &R::categoryUid),
}};

} // namespace vqshoppingcardbasis_detail

VQShoppingCardBasis::VQShoppingCardBasis(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQShoppingCardBasis>(*this, rs, vqshoppingcardbasis_detail::kFields);
}

QJsonObject VQShoppingCardBasis::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQShoppingCardBasis>(*this, json, vqshoppingcardbasis_detail::kFields);
    return json;
}
