#include "sync/VQSyncTool.h"

#include "core/database/DBConnection.h"
#include "foundation/json/JsonHelpers.h"
#include "sync/VQSyncMappingCollection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool VQSyncTool::batchDeleteTables(const QStringList& cloudTableNames, DBConnection& db)
{
    bool ok = true;
    for (const QString& cloudTableName : cloudTableNames) {
        const QString table = VQSyncMappingCollection::getLocalTableNameWithCloudTableName(cloudTableName);
        if (table.isEmpty())
            continue;
        ok = deleteTable(table, db) && ok;
    }
    return ok;
}

bool VQSyncTool::deleteTable(const QString& localTableName, DBConnection& db)
{
    if (!isPlainName(localTableName) || !db.tableExists(localTableName))
        return false;
    return db.executeUpdate(QStringLiteral("delete from `%1`").arg(localTableName));
}

QString VQSyncTool::valueBySyncValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("");
    case QJsonValue::String: {
        const QString text = value.toString();
        return text == QLatin1String("null") ? QStringLiteral("") : text;
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Bool:
    case QJsonValue::Double:
        break;
    }
    return foundation::stringValue(value);
}

bool VQSyncTool::isPlainName(const QString& name)
{
    if (name.isEmpty() || name.size() > 128)
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 0x7f)
            return false;
    }
    return true;
}
