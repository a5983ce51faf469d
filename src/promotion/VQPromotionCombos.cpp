#include "promotion/VQPromotionCombos.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotioncombos_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::realField;
using storeoptionrecord::textField;
using R = VQPromotionCombos;

const std::array<storeoptionrecord::Field<R>, 10> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    int64Field("product_uid", &R::productUid),
    realField("product_quantity", &R::productQuantity),
    int64Field("combo_group_uid", &R::comboGroupUid),
    decimalField("combo_price", &R::comboPrice),
    textField("combo_name", &R::comboName),
    int64Field("promotionOptionPackageUid", &R::promotionOptionPackageUid),
    textField("sortValue", &R::sortValue),
    decimalField("addition_money", &R::additionMoney),
}};

} // namespace vqpromotioncombos_detail

VQPromotionCombos::VQPromotionCombos(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionCombos>(*this, rs, vqpromotioncombos_detail::kFields);
}

QJsonObject VQPromotionCombos::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionCombos>(*this, json, vqpromotioncombos_detail::kFields);
    return json;
}

bool VQPromotionCombos::isEqualToItem(const VQPromotionCombos& other) const
{
    return productUid == other.productUid && productQuantity == other.productQuantity && comboPrice == other.comboPrice;
}
