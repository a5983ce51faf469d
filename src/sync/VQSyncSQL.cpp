#include "sync/VQSyncSQL.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "sync/VQSyncMappingCollection.h"
#include "sync/VQSyncTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QStringList>

namespace vqsyncsql_detail {

Q_LOGGING_CATEGORY(lcPushedSql, "ledrix.sync.pushed")

QString quoted(const QString& name)
{
    return QLatin1Char('`') + name + QLatin1Char('`');
}

} // namespace vqsyncsql_detail

using namespace vqsyncsql_detail;

VQSyncSQL::TableInfo VQSyncSQL::tableInfo(const QString& localTableName)
{
    TableInfo info;
    if (!VQSyncTool::isPlainName(localTableName))
        return info;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(localTableName))
            return;
        // The name is the mapping's and checked above.
        if (auto rs = db.executeQuery(QStringLiteral("PRAGMA table_info(`%1`)").arg(localTableName))) {
            while (rs->next()) {
                info.columns.insert(rs->stringForColumn(QStringLiteral("name")).toLower());
                if (rs->longLongIntForColumn(QStringLiteral("pk")) > 0)
                    info.hasKey = true;
            }
        }
    });
    return info;
}

QString VQSyncSQL::fieldByExpression(const QJsonValue& expression)
{
    const QJsonValue name = expression.toObject().value(QStringLiteral("field")).toObject().value(QStringLiteral("name"));
    return name.isString() ? name.toString() : QString();
}

QString VQSyncSQL::valueOfExpression(const QJsonObject& expression)
{
    QString text = expression.value(QStringLiteral("serializedParameter")).toString();
    if (text.isEmpty())
        text = QStringLiteral("\"null\"");
    // A bare value parses as the only element of a list.
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return QStringLiteral("");
    return VQSyncTool::valueBySyncValue(document.array().first());
}

std::optional<VQSyncSQL::Statement> VQSyncSQL::statementForItem(const QJsonObject& item)
{
    Statement statement;
    statement.entityName = item.value(QStringLiteral("entityName")).toString();
    statement.actionName = item.value(QStringLiteral("actionName")).toString();
    const bool insert = statement.actionName == QLatin1String("insert");
    const bool update = statement.actionName == QLatin1String("update");
    const bool remove = statement.actionName == QLatin1String("delete");
    if (!insert && !update && !remove)
        return std::nullopt;
    const std::optional<VQSyncMapping> mapping = VQSyncMappingCollection::mappingOf(statement.entityName);
    if (!mapping)
        return std::nullopt;
    statement.localTableName = mapping->getLocalTableName();
    const TableInfo table = tableInfo(statement.localTableName);
    if (table.columns.isEmpty())
        return std::nullopt;
    const auto columnOf = [&](const QJsonValue& expression) {
        const QString field = fieldByExpression(expression);
        const QString column = field.isNull() ? QString() : mapping->getLocalFieldNameByCloudFieldName(field);
        if (column.isEmpty() || !VQSyncTool::isPlainName(column) || !table.columns.contains(column.toLower()))
            return QString();
        return column;
    };

    // Where clause.
    const QJsonObject condition = item.value(QStringLiteral("condition")).toObject();
    const QJsonArray conditions = condition.value(QStringLiteral("conditionExpressions")).toArray();
    QStringList terms;
    QVariantList conditionValues;
    QString where;
    if (!conditions.isEmpty()) {
        const QString op = condition.value(QStringLiteral("operator")).toString().trimmed().toLower();
        // The operator goes into the statement: only the two words are taken.
        const bool known = op == QLatin1String("and") || op == QLatin1String("or");
        if ((!op.isEmpty() || conditions.size() > 1) && !known) {
            qCWarning(lcPushedSql) << "refused an item of" << statement.entityName << "joining its conditions by"
                                   << condition.value(QStringLiteral("operator")).toString();
            return std::nullopt;
        }
        for (const QJsonValue& expression : conditions) {
            const QString column = columnOf(expression);
            if (column.isEmpty())
                continue;
            terms << quoted(column) + QStringLiteral("=?");
            conditionValues << valueOfExpression(expression.toObject());
        }
        // Every term fell away: without them the item would reach every row.
        if (terms.isEmpty())
            return std::nullopt;
        where = QStringLiteral("where ") + terms.join(QLatin1Char(' ') + op + QLatin1Char(' '));
    }

    // Assignments.
    QStringList columns;
    QVariantList values;
    if (insert || update) {
        for (const QJsonValue& expression : item.value(QStringLiteral("assignExpressions")).toArray()) {
            const QString column = columnOf(expression);
            if (column.isEmpty())
                continue;
            columns << (insert ? quoted(column) : quoted(column) + QStringLiteral("=?"));
            values << valueOfExpression(expression.toObject());
        }
    }

    if (insert) {
        if (!where.isEmpty())
            return std::nullopt;
        if (columns.isEmpty())
            return std::nullopt;
        statement.sql = QStringLiteral("insert into %1(%2) values(%3)")
                            .arg(quoted(statement.localTableName), columns.join(QLatin1Char(',')),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        const qsizetype uidIndex = columns.indexOf(quoted(QStringLiteral("uid")));
        if (!table.hasKey && uidIndex >= 0) {
            statement.preSql = QStringLiteral("delete from %1 where `uid`=?").arg(quoted(statement.localTableName));
            statement.preValues << values.at(uidIndex);
        }
    } else if (update) {
        if (columns.isEmpty())
            return std::nullopt;
        statement.sql = QStringLiteral("update %1 set %2").arg(quoted(statement.localTableName), columns.join(QLatin1Char(',')));
        if (!where.isEmpty())
            statement.sql += QLatin1Char(' ') + where;
    } else {
        if (where.isEmpty())
            return std::nullopt;
        // A cloud deletion never removes a row that carries an enabled mark.
        if (table.columns.contains(QStringLiteral("enabled")))
            statement.sql = QStringLiteral("update %1 set `enabled`=-1 %2").arg(quoted(statement.localTableName), where);
        else
            statement.sql = QStringLiteral("delete from %1 %2").arg(quoted(statement.localTableName), where);
    }
    statement.values = values + conditionValues;
    if (statement.values.isEmpty())
        return std::nullopt;
    return statement;
}
