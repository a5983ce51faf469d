#include "promotion/VQPromotionGroup.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "promotion/VQPromotionSecondDiscountsDao.h"

#include <array>

namespace vqpromotiongroup_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using R = VQPromotionGroup;

const std::array<storeoptionrecord::Field<R>, 3> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    decimalField("second_product_discount", &R::secondProductDiscount),
}};

} // namespace vqpromotiongroup_detail

VQPromotionGroup::VQPromotionGroup(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionGroup>(*this, rs, vqpromotiongroup_detail::kFields);
}

QJsonObject VQPromotionGroup::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionGroup>(*this, json, vqpromotiongroup_detail::kFields);
    return json;
}

const QList<std::shared_ptr<VQPromotionSecondDiscounts>>& VQPromotionGroup::promotions()
{
    if (!promotions_)
        promotions_ = VQPromotionSecondDiscountsDao::findByRuleUid(ruleUid);
    return *promotions_;
}

std::shared_ptr<VQPromotionSecondDiscounts> VQPromotionGroup::promotionWithProductUid(std::int64_t productUid)
{
    for (const auto& row : promotions()) {
        if (row->productUid == productUid)
            return row;
    }
    return nullptr;
}
