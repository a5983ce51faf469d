#include "promotion/VQPromotionGift.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "promotion/VQPromotionUtil.h"

#include <array>

namespace vqpromotiongift_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionGift;

const std::array<storeoptionrecord::Field<R>, 9> kFields = {{
    int64Field("uid", &R::uid),
    int64Field("rule_uid", &R::ruleUid),
    textField("require_product_set", &R::requireProductSet),
    textField("gift_product_set", &R::giftProductSet),
    int32Field("basketProductOptionQuantity", &R::basketProductOptionQuantity),
    int32Field("giftProductOptionQuantity", &R::giftProductOptionQuantity),
    int32Field("limitTimes", &R::limitTimes),
    textField("require_selection_set", &R::requireSelectionSet),
    textField("gift_selection_set", &R::giftSelectionSet),
}};

} // namespace vqpromotiongift_detail

VQPromotionGift::VQPromotionGift(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionGift>(*this, rs, vqpromotiongift_detail::kFields);
    // 1: fixed products, 2: a basket of the required selection, 3: selection
    // to selection, 0: no usable form.
    if (!requireProductSet.isEmpty() && !giftProductSet.isEmpty())
        ruleType = 1;
    else if (!requireSelectionSet.isEmpty())
        ruleType = giftSelectionSet.isEmpty() ? 2 : 3;
}

QJsonObject VQPromotionGift::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionGift>(*this, json, vqpromotiongift_detail::kFields);
    return json;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionGift::requireItems()
{
    if (!requireItems_)
        requireItems_ = VQPromotionUtil::parseProductSetToItems(requireProductSet);
    return *requireItems_;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionGift::giftItems()
{
    if (!giftItems_)
        giftItems_ = VQPromotionUtil::parseProductSetToItems(giftProductSet);
    return *giftItems_;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionGift::mergedItems()
{
    if (!mergedItems_)
        mergedItems_ = VQPromotionUtil::groupItems(requireItems() + giftItems());
    return *mergedItems_;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionGift::requireSelectionItems()
{
    if (!requireSelectionItems_) {
        requireSelectionItems_ = VQPromotionUtil::parseRequireSelectionSetToRuleItem(requireSelectionSet);
        if (requireSelectionItems_->isEmpty() && basketProductOptionQuantity == 0)
            basketProductOptionQuantity = VQPromotionUtil::getSelectionRuleItemQuantity(requireSelectionSet);
    }
    return *requireSelectionItems_;
}

const QList<std::shared_ptr<VQItem>>& VQPromotionGift::giftSelectionItems()
{
    if (!giftSelectionItems_)
        giftSelectionItems_ = VQPromotionUtil::parseRequireSelectionSetToRuleItem(giftSelectionSet);
    return *giftSelectionItems_;
}
