#include "sale/cart/VQNItem.h"

#include "catalog/VQProductAttribute.h"
#include "core/neighbours/VQGuiderCommission.h"

std::shared_ptr<VQNItem> VQNItem::copyWithZone() const
{
    auto copy = std::make_shared<VQNItem>();
    copy->itemUid = itemUid;
    copy->quantity = quantity;
    copy->netAmount = netAmount;
    copy->discount = discount;
    copy->promotionRuleUid = promotionRuleUid;
    copy->promotionUid = promotionUid;
    copy->product = product;
    copy->productAttributes = QList<std::shared_ptr<VQProductAttribute>>();
    if (productAttributes) {
        for (const auto& attribute : *productAttributes)
            copy->productAttributes->append(attribute ? attribute->copyWithZone() : nullptr);
    }
    copy->remarks = remarks;
    copy->guiderUids = guiderUids.value_or(QList<std::int64_t>());
    copy->order = order;
    return copy;
}

QJsonObject VQNItem::toJsonObject() const
{
    return {{QStringLiteral("itemUid"), QString::number(itemUid)},
            {QStringLiteral("originalQuantity"), originalQuantity},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("unitPrice"), unitPrice.stringValue()},
            {QStringLiteral("discount"), discount.stringValue()},
            {QStringLiteral("remarks"), remarks}};
}
