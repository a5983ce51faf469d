#include "sale/cart/VQSummaryItem.h"

#include <QJsonArray>

QJsonObject VQSummaryItem::toJsonObject() const
{
    QJsonObject json{{QStringLiteral("productUid"), QString::number(productUid)},
                     {QStringLiteral("quantity"), quantity},
                     {QStringLiteral("comboGroupUid"), QString::number(comboGroupUid)},
                     {QStringLiteral("groupBatchUId"), QString::number(groupBatchUId)},
                     {QStringLiteral("isNoCodeProudct"), isNoCodeProudct}};
    if (!sellPrice.isNaN())
        json.insert(QStringLiteral("sellPrice"), sellPrice.stringValue());
    if (!discount.isNaN())
        json.insert(QStringLiteral("discount"), discount.stringValue());
    if (!remark.isNull())
        json.insert(QStringLiteral("remark"), remark);
    if (existingRemarks) {
        QJsonArray entries;
        for (const QJsonObject& entry : *existingRemarks)
            entries.append(entry);
        json.insert(QStringLiteral("existingRemarks"), entries);
    }
    if (guiderUids) {
        QJsonArray uids;
        for (const std::int64_t uid : *guiderUids)
            uids.append(static_cast<qint64>(uid));
        json.insert(QStringLiteral("guiderUids"), uids);
    }
    return json;
}
