#include "stock/VQSemiFinishedProductProduceItem.h"

#include "foundation/time/DateFormats.h"

#include <QVariant>

QVariantMap VQSemiFinishedProductProduceItem::toJsonData() const
{
    return {{QStringLiteral("uid"), QVariant::fromValue<qint64>(uid)},
            {QStringLiteral("semiFinishedProductUid"), QVariant::fromValue<qint64>(semiFinishedProductUid)},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("cashierUid"), QVariant::fromValue<qint64>(cashierUid)},
            {QStringLiteral("produceTime"), DateFormats::string(produceTime.toLocalTime())}};
}

QJsonObject VQSemiFinishedProductProduceItem::toJsonObject() const
{
    return QJsonObject::fromVariantMap(toJsonData());
}
