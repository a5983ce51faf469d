#include "promotion/VQNPromotionRedemption.h"

#include "promotion/VQPromotionProductRedemptionGroup.h"
#include "promotion/VQPromotionUtil.h"

#include <QJsonArray>

std::int32_t VQNPromotionRedemption::optionQuantity()
{
    if (optionQuantity_ == -1)
        optionQuantity_ = VQPromotionUtil::getOptionalQuantityWithRedemptionGroupUid(uid);
    return optionQuantity_;
}

std::shared_ptr<VQNPromotionRedemption> VQNPromotionRedemption::fromGroup(const VQPromotionProductRedemptionGroup& group)
{
    auto redemption = std::make_shared<VQNPromotionRedemption>();
    redemption->uid = group.uid;
    redemption->promotionRuleUid = group.promotionRuleUid;
    redemption->requireTotalAmount = group.requireTotalAmount;
    redemption->redemptionPrice = group.redemptionPrice;
    redemption->promotionProductSelectionRuleUid = group.promotionProductSelectionRuleUid;
    return redemption;
}

QJsonObject VQNPromotionRedemption::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("uid"), static_cast<qint64>(uid));
    json.insert(QStringLiteral("promotionRuleUid"), static_cast<qint64>(promotionRuleUid));
    json.insert(QStringLiteral("requireTotalAmount"), requireTotalAmount.stringValue());
    json.insert(QStringLiteral("redemptionPrice"), redemptionPrice.stringValue());
    json.insert(QStringLiteral("promotionProductSelectionRuleUid"), static_cast<qint64>(promotionProductSelectionRuleUid));
    json.insert(QStringLiteral("redemptionProductUids"), QJsonArray::fromStringList(redemptionProductUids));
    json.insert(QStringLiteral("optionQuantity"), optionQuantity_);
    return json;
}
