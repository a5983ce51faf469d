#include "sale/order/VQOrderExt.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QJsonDocument>
#include <QJsonParseError>

VQOrderExt::VQOrderExt(DBResultSet& rs, DBConnection&)
{
    orderUid = uidForColumn(rs, QStringLiteral("orderUid"));
    const QByteArray blob = rs.dataForColumn(QStringLiteral("comboGroupUidAndMultipleMap"));
    if (blob.isEmpty())
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(blob, &error);
    if (error.error == QJsonParseError::NoError && document.isObject())
        comboGroupUidAndMultipleMap = document.object().toVariantMap();
}
