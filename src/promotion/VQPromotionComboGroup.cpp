#include "promotion/VQPromotionComboGroup.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotioncombogroup_detail {

using storeoptionrecord::flagField;
using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionComboGroup;

const std::array<storeoptionrecord::Field<R>, 6> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    decimalField("combo_price", &R::comboPrice),
    textField("combo_name", &R::comboName),
    flagField("show_in_category", &R::showInCategory),
    textField("default_image_path", &R::defaultImagePath),
}};

} // namespace vqpromotioncombogroup_detail

VQPromotionComboGroup::VQPromotionComboGroup(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionComboGroup>(*this, rs, vqpromotioncombogroup_detail::kFields);
}

QJsonObject VQPromotionComboGroup::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionComboGroup>(*this, json, vqpromotioncombogroup_detail::kFields);
    return json;
}
