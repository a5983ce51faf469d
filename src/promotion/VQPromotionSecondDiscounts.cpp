#include "promotion/VQPromotionSecondDiscounts.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "promotion/VQPromotionGroup.h"
#include "promotion/VQPromotionGroupDao.h"

#include <array>

namespace vqpromotionseconddiscounts_detail {

using storeoptionrecord::int64Field;
using R = VQPromotionSecondDiscounts;

const std::array<storeoptionrecord::Field<R>, 4> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    int64Field("group_uid", &R::groupUid),
    int64Field("product_uid", &R::productUid),
}};

} // namespace vqpromotionseconddiscounts_detail

VQPromotionSecondDiscounts::VQPromotionSecondDiscounts(DBResultSet& rs, DBConnection& db)
{
    storeoptionrecord::readFields<VQPromotionSecondDiscounts>(*this, rs, vqpromotionseconddiscounts_detail::kFields);
    // Built while its query is open: the group is read on the same connection.
    const auto group = VQPromotionGroupDao::findByGroupUidDb(groupUid, db);
    secondProductDiscount = group ? group->secondProductDiscount : platform::Decimal(50);
}

QJsonObject VQPromotionSecondDiscounts::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionSecondDiscounts>(*this, json, vqpromotionseconddiscounts_detail::kFields);
    return json;
}
