#include "promotion/VQPromotionProductSelectionRule.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "core/database/VQDatabaseHelpers.h"

#include <array>

namespace vqpromotionproductselectionrule_detail {

using storeoptionrecord::flagField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using R = VQPromotionProductSelectionRule;

const std::array<storeoptionrecord::Field<R>, 3> kFields = {{
    int32Field("id", &R::_id),
    int64Field("uid", &R::uid),
    flagField("showBySPU", &R::showBySPU),
}};

} // namespace vqpromotionproductselectionrule_detail

VQPromotionProductSelectionRule::VQPromotionProductSelectionRule(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionProductSelectionRule>(*this, rs, vqpromotionproductselectionrule_detail::kFields);
    // Rows stored before the column existed include every product.
    const QString includeAll = rs.stringForColumn(QStringLiteral("isIncludeAll"));
    isIncludeAll = includeAll.isNull() || leadingInteger(includeAll) != 0;
}

QJsonObject VQPromotionProductSelectionRule::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionProductSelectionRule>(*this, json, vqpromotionproductselectionrule_detail::kFields);
    return json;
}
