#include "sale/combo/VQPromotionComboSummaryItem.h"

#include "sale/cart/VQSummaryItem.h"

#include <QJsonArray>
#include <QJsonObject>

QJsonObject VQPromotionComboSummaryItem::toJsonObject() const
{
    QJsonArray items;
    for (const auto& item : summaryItems) {
        if (item)
            items.append(item->toJsonObject());
    }
    // Uids as text: a double would round them.
    return QJsonObject{{QStringLiteral("comboGroupUid"), QString::number(comboGroupUid)},
                       {QStringLiteral("groupBatchUid"), QString::number(groupBatchUid)},
                       {QStringLiteral("customerPassProductUid"), QString::number(customerPassProductUid)},
                       {QStringLiteral("quantity"), quantity},
                       {QStringLiteral("comboPrice"), comboPrice.stringValue()},
                       {QStringLiteral("summaryItems"), items}};
}
