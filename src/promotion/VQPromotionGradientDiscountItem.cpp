#include "promotion/VQPromotionGradientDiscountItem.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotiongradientdiscountitem_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int64Field;
using R = VQPromotionGradientDiscountItem;

const std::array<storeoptionrecord::Field<R>, 7> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("userId", &R::userId),
    int64Field("promotionGradientDiscountUid", &R::promotionGradientDiscountUid),
    decimalField("requireQuantity", &R::requireQuantity),
    decimalField("deductAmount", &R::deductAmount),
    decimalField("specialAmount", &R::specialAmount),
    decimalField("discount", &R::discount),
}};

} // namespace vqpromotiongradientdiscountitem_detail

VQPromotionGradientDiscountItem::VQPromotionGradientDiscountItem(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionGradientDiscountItem>(*this, rs, vqpromotiongradientdiscountitem_detail::kFields);
}

QJsonObject VQPromotionGradientDiscountItem::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionGradientDiscountItem>(*this, json, vqpromotiongradientdiscountitem_detail::kFields);
    return json;
}
