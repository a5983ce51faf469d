#include "sync/CLSQLProcessor.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "sync/CLMappingCollection.h"
#include "sync/TransformDataControl.h"
#include "sync/VQSyncMapping.h"
#include "sync/VQSyncMappingCollection.h"

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QStringList>

#include <memory>

namespace clsqlprocessor_detail {

QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

std::int64_t integer(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toLongLong();
    return value.toInteger();
}

std::optional<CLField> field(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    return CLField{text(value.toObject().value(QStringLiteral("name")))};
}

QList<QJsonObject> objects(const QJsonValue& value)
{
    QList<QJsonObject> list;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            list << element.toObject();
    }
    return list;
}

std::optional<CLExpression> expression(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    CLExpression result;
    for (const QJsonObject& object : objects(value.toObject().value(QStringLiteral("items")))) {
        CLExpressionItem item;
        item.field = field(object.value(QStringLiteral("field")));
        item.operatorType = text(object.value(QStringLiteral("operatorType")));
        const QJsonValue parameter = object.value(QStringLiteral("parameter"));
        if (!parameter.isNull())
            item.parameter = parameter;
        result.items << item;
    }
    return result;
}

std::optional<CLCondition> condition(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    CLCondition result;
    for (const QJsonObject& itemObject : objects(object.value(QStringLiteral("items")))) {
        CLConditionItem item;
        item.uid = static_cast<std::int32_t>(integer(itemObject.value(QStringLiteral("uid"))));
        item.field = field(itemObject.value(QStringLiteral("field")));
        item.operatorType = text(itemObject.value(QStringLiteral("operatorType")));
        item.parameterType = integer(itemObject.value(QStringLiteral("parameterType")));
        const QJsonValue parameter = itemObject.value(QStringLiteral("parameter"));
        if (parameter.isString())
            item.parameter = parameter.toString();
        else if (parameter.isDouble() || parameter.isBool())
            item.parameter = TransformDataControl::objToString(parameter);
        result.items << item;
    }
    const QJsonValue relation = object.value(QStringLiteral("relation"));
    if (relation.isObject()) {
        CLConditionRelation groups;
        for (const QJsonObject& groupObject : objects(relation.toObject().value(QStringLiteral("items")))) {
            CLConditionRelationItem group;
            for (const QJsonValue& uid : groupObject.value(QStringLiteral("conditionItemUids")).toArray())
                group.conditionItemUids << static_cast<std::int32_t>(integer(uid));
            group.relation = text(groupObject.value(QStringLiteral("relation")));
            groups.items << group;
        }
        result.relation = groups;
    }
    return result;
}

std::optional<CLOrder> order(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    CLOrder result;
    for (const QJsonObject& object : objects(value.toObject().value(QStringLiteral("items"))))
        result.items << CLOrderItem{field(object.value(QStringLiteral("field"))),
                                    text(object.value(QStringLiteral("orderType")))};
    return result;
}

// A JSON parameter as it is bound: numbers and texts as they are, a boolean
// as 1 or 0, null as NULL, an object or a list as its compact JSON text.
QVariant bound(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const qint64 whole = value.toInteger();
        if (static_cast<double>(whole) == number)
            return QVariant::fromValue<qint64>(whole);
        return number;
    }
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object: return TransformDataControl::objToJsonString(value).value_or(QString());
    default: return QVariant::fromValue(nullptr);
    }
}

QString column(const QString& cloudTableName, const std::optional<CLField>& field)
{
    if (!field || field->name.isEmpty())
        return QString();
    return VQSyncMappingCollection::getLocalFieldNameWithCloudFieldName(field->name, cloudTableName);
}

// The statement being built: how deep it sits, and whether a part of it had
// to be refused (then the whole statement is).
struct Build {
    int depth = 0;
    bool refused = false;
};
thread_local Build* currentBuild = nullptr;

std::optional<CLSQLExecEntity> buildItem(const CLSQLEntityItem& item, int depth);

// A JSON row value of a select: numbers stay numbers, texts stay texts, blobs as base64.
QJsonValue rowValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong: return QJsonValue(value.toLongLong());
    case QMetaType::Double: return QJsonValue(value.toDouble());
    case QMetaType::QString: return QJsonValue(value.toString());
    case QMetaType::QByteArray: return QJsonValue(QString::fromLatin1(value.toByteArray().toBase64()));
    default: return QJsonValue(QJsonValue::Undefined);
    }
}

} // namespace clsqlprocessor_detail

using namespace clsqlprocessor_detail;

CLSQLEntityItem CLSQLEntityItem::fromJson(const QJsonObject& object)
{
    CLSQLEntityItem item;
    item.uid = static_cast<std::int32_t>(integer(object.value(QStringLiteral("uid"))));
    item.actionName = text(object.value(QStringLiteral("actionName")));
    item.tableName = text(object.value(QStringLiteral("tableName")));
    item.expression = clsqlprocessor_detail::expression(object.value(QStringLiteral("expression")));
    item.condition = clsqlprocessor_detail::condition(object.value(QStringLiteral("condition")));
    item.order = clsqlprocessor_detail::order(object.value(QStringLiteral("order")));
    return item;
}

CLSQLEntity CLSQLEntity::fromJson(const QJsonObject& object)
{
    CLSQLEntity entity;
    entity.uid = static_cast<std::int32_t>(integer(object.value(QStringLiteral("uid"))));
    entity.version = text(object.value(QStringLiteral("version")));
    for (const QJsonObject& item : objects(object.value(QStringLiteral("items"))))
        entity.items << CLSQLEntityItem::fromJson(item);
    return entity;
}

std::optional<CLSQLEntity> CLSQLProcessor::dbEntityByString(const QString& json)
{
    const std::optional<QJsonValue> value = TransformDataControl::jsonStringToObject(json);
    if (!value || !value->isObject())
        return std::nullopt;
    return CLSQLEntity::fromJson(value->toObject());
}

std::optional<CLSQLEntityItem> CLSQLProcessor::dbEntityItemByString(const QString& json)
{
    const std::optional<QJsonValue> value = TransformDataControl::jsonStringToObject(json);
    if (!value || !value->isObject())
        return std::nullopt;
    return CLSQLEntityItem::fromJson(value->toObject());
}

bool CLSQLProcessor::isAdmittedOperator(const QString& operatorType)
{
    static const QStringList admitted{QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="),
                                      QStringLiteral("<"),  QStringLiteral("<="), QStringLiteral(">"),
                                      QStringLiteral(">="), QStringLiteral("in"), QStringLiteral("not in"),
                                      QStringLiteral("like")};
    return admitted.contains(operatorType.trimmed().toLower());
}

QString CLSQLProcessor::expressionSQLByTableName(const QString& cloudTableName, const QString& actionName,
                                                 const std::optional<CLExpression>& expression, QVariantList& values)
{
    if (actionName == QLatin1String("select"))
        return selectFieldExpressionByTableName(cloudTableName, expression, values);
    if (actionName == QLatin1String("insert"))
        return insertFieldExpressionByTableName(cloudTableName, expression, values);
    if (actionName == QLatin1String("update"))
        return updateFieldExpressionByTableName(cloudTableName, expression, values);
    if (actionName == QLatin1String("delete"))
        return deleteFieldExpressionByTableName(cloudTableName, expression, values);
    return QString();
}

QString CLSQLProcessor::selectFieldExpressionByTableName(const QString& cloudTableName,
                                                         const std::optional<CLExpression>& expression, QVariantList&)
{
    QString fields;
    if (!expression)
        return fields;
    for (const CLExpressionItem& item : expression->items) {
        if (item.field && item.field->name == QLatin1String("*")) {
            fields += QStringLiteral("*");
            continue;
        }
        const QString name = column(cloudTableName, item.field);
        if (name.isEmpty())
            continue;
        if (!fields.isEmpty())
            fields += QLatin1Char(',');
        fields += name;
    }
    return fields;
}

QString CLSQLProcessor::insertFieldExpressionByTableName(const QString& cloudTableName,
                                                         const std::optional<CLExpression>& expression,
                                                         QVariantList& values)
{
    if (!expression)
        return QString();
    QStringList columns;
    QStringList marks;
    QVariantList own;
    for (const CLExpressionItem& item : expression->items) {
        const QString name = column(cloudTableName, item.field);
        if (name.isEmpty() || item.parameter.isUndefined())
            continue;
        columns << name;
        marks << QStringLiteral("?");
        own << bound(item.parameter);
    }
    if (columns.isEmpty())
        return QString();
    values << own;
    return QStringLiteral("(%1) values (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

QString CLSQLProcessor::updateFieldExpressionByTableName(const QString& cloudTableName,
                                                         const std::optional<CLExpression>& expression,
                                                         QVariantList& values)
{
    if (!expression)
        return QString();
    QStringList assignments;
    QVariantList own;
    for (const CLExpressionItem& item : expression->items) {
        const QString name = column(cloudTableName, item.field);
        if (name.isEmpty() || item.parameter.isUndefined())
            continue;
        assignments << name + QStringLiteral(" = ?");
        own << bound(item.parameter);
    }
    values << own;
    return assignments.join(QLatin1Char(','));
}

QString CLSQLProcessor::deleteFieldExpressionByTableName(const QString&, const std::optional<CLExpression>&,
                                                         QVariantList&)
{
    return QString();
}

QString CLSQLProcessor::conditionSQLByTableName(const QString& cloudTableName,
                                                const std::optional<CLCondition>& condition, QVariantList& values)
{
    if (!condition)
        return QString();
    if (!condition->relation)
        return conditionSQLByRelation(cloudTableName, QStringLiteral("and"), condition->items, values);
    QString result;
    for (const CLConditionRelationItem& group : condition->relation->items) {
        QList<CLConditionItem> members;
        for (std::int32_t uid : group.conditionItemUids) {
            for (const CLConditionItem& item : condition->items) {
                if (item.uid == uid) {
                    members << item;
                    break;
                }
            }
        }
        const QString text = conditionSQLByRelation(cloudTableName, group.relation, members, values);
        if (text.isEmpty())
            continue;
        if (!result.isEmpty())
            result += QStringLiteral(" and ");
        result += QLatin1Char('(') + text + QLatin1Char(')');
    }
    return result;
}

QString CLSQLProcessor::conditionSQLByRelation(const QString& cloudTableName, const QString& relation,
                                               const QList<CLConditionItem>& conditionItems, QVariantList& values)
{
    const QString word = relation.trimmed().toLower();
    const bool joinable = word == QLatin1String("and") || word == QLatin1String("or");
    QString text;
    QVariantList own;
    int written = 0;
    for (const CLConditionItem& item : conditionItems) {
        const QString name = column(cloudTableName, item.field);
        if (name.isEmpty() || item.operatorType.isEmpty() || !item.parameter || !isAdmittedOperator(item.operatorType))
            continue;
        if (written > 0) {
            // Only "and" and "or" join items: any other word leaves the group out.
            if (!joinable)
                return QString();
            text += QLatin1Char(' ') + word + QLatin1Char(' ');
        }
        text += name + QLatin1Char(' ') + item.operatorType.trimmed().toLower() + QLatin1Char(' ');
        if (item.parameterType != 0) {
            const int depth = currentBuild ? currentBuild->depth : 0;
            const std::optional<CLSQLEntityItem> nested = dbEntityItemByString(*item.parameter);
            std::optional<CLSQLExecEntity> statement;
            if (nested && depth < kMaxNesting)
                statement = buildItem(*nested, depth + 1);
            if (!statement || statement->refused || statement->sql.isEmpty()) {
                // A condition that cannot be written must not silently widen the statement.
                if (currentBuild)
                    currentBuild->refused = true;
                return QString();
            }
            text += QLatin1Char('(') + statement->sql + QLatin1Char(')');
            own << statement->values;
        } else {
            const QStringList parts = item.parameter->split(QLatin1Char(','));
            if (parts.size() == 1) {
                text += QStringLiteral("?");
                own << *item.parameter;
            } else {
                QStringList marks;
                for (const QString& part : parts) {
                    marks << QStringLiteral("?");
                    own << part;
                }
                text += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
            }
        }
        ++written;
    }
    values << own;
    return text;
}

namespace clsqlprocessor_detail {

std::optional<CLSQLExecEntity> buildItem(const CLSQLEntityItem& item, int depth)
{
    const QString table = VQSyncMappingCollection::getLocalTableNameWithCloudTableName(item.tableName);
    if (table.isEmpty())
        return std::nullopt;
    Build build{depth, false};
    Build* outer = currentBuild;
    currentBuild = &build;
    CLSQLExecEntity statement;
    statement.sqlEntityItemUid = item.uid;
    statement.cloudTableName = item.tableName;
    statement.actionName = item.actionName;
    const QString expressionText =
        CLSQLProcessor::expressionSQLByTableName(item.tableName, item.actionName, item.expression, statement.values);
    const QString conditionText = CLSQLProcessor::conditionSQLByTableName(item.tableName, item.condition, statement.values);
    currentBuild = outer;

    const QString where = conditionText.isEmpty() ? QString() : QStringLiteral(" where ") + conditionText;
    const QString& action = item.actionName;
    if (action == QLatin1String("select")) {
        statement.sql = QStringLiteral("select %1 from %2").arg(expressionText, table) + where;
        build.refused = build.refused || expressionText.isEmpty();
    } else if (action == QLatin1String("insert")) {
        statement.sql = QStringLiteral("insert into %1 %2").arg(table, expressionText);
        // A condition on an insert, or nothing to insert, makes no statement worth running.
        build.refused = build.refused || expressionText.isEmpty() || !conditionText.isEmpty();
    } else if (action == QLatin1String("update") || action == QLatin1String("delete")) {
        statement.sql = action == QLatin1String("update")
            ? QStringLiteral("update %1 set %2").arg(table, expressionText) + where
            : QStringLiteral("delete from %1").arg(table) + where;
        if (action == QLatin1String("update") && expressionText.isEmpty())
            build.refused = true;
        // Conditions given but none written would reach every row.
        if (item.condition && !item.condition->items.isEmpty() && conditionText.isEmpty())
            build.refused = true;
    } else {
        build.refused = true;
    }
    statement.refused = build.refused;
    return statement;
}

} // namespace clsqlprocessor_detail

std::optional<CLSQLExecEntity> CLSQLProcessor::sqlExecEntityBySQLEntityItem(const CLSQLEntityItem& item)
{
    return buildItem(item, 0);
}

QList<CLSQLExecEntity> CLSQLProcessor::sqlExecEntitysBySQLEntity(const CLSQLEntity& entity)
{
    QList<CLSQLExecEntity> statements;
    for (const CLSQLEntityItem& item : entity.items) {
        if (std::optional<CLSQLExecEntity> statement = sqlExecEntityBySQLEntityItem(item))
            statements << *statement;
    }
    return statements;
}

std::optional<QJsonArray> CLSQLProcessor::execSelectSQL(const CLSQLExecEntity& statement)
{
    if (statement.refused || CLMappingCollection::getClassNameWithCloudTableName(statement.cloudTableName).isNull())
        return std::nullopt;
    // Columns go back under their cloud field names, as the description named them.
    QHash<QString, QString> cloudNames;
    if (const std::optional<VQSyncMapping> mapping = VQSyncMappingCollection::mappingOf(statement.cloudTableName)) {
        for (auto it = mapping->fieldMap().constBegin(); it != mapping->fieldMap().constEnd(); ++it) {
            if (!cloudNames.contains(it.value()))
                cloudNames.insert(it.value(), it.key());
        }
    }
    QJsonArray rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        std::unique_ptr<DBResultSet> rs = db.executeQuery(statement.sql, statement.values);
        if (!rs)
            return;
        while (rs->next()) {
            QJsonObject row;
            for (int i = 0; i < rs->columnCount(); ++i) {
                const QJsonValue value = rowValue(rs->objectForColumnIndex(i));
                if (value.isUndefined())
                    continue;
                const QString name = rs->columnNameForIndex(i);
                row.insert(cloudNames.value(name, name), value);
            }
            rows.append(row);
        }
    });
    if (rows.isEmpty())
        return std::nullopt;
    return TransformDataControl::transformValuesToStringValuesInArray(rows);
}

bool CLSQLProcessor::execUpdateSQL(const CLSQLExecEntity& statement)
{
    if (statement.refused || statement.sql.isEmpty())
        return false;
    bool done = false;
    VQDatabase::inDatabase([&](DBConnection& db) { done = db.executeUpdate(statement.sql, statement.values); });
    return done;
}

QJsonObject CLSQLProcessor::exexSQL(const QList<CLSQLExecEntity>& statements)
{
    QJsonObject answer;
    for (const CLSQLExecEntity& statement : statements) {
        const QString key = QString::number(statement.sqlEntityItemUid);
        if (statement.actionName == QLatin1String("select")) {
            if (const std::optional<QJsonArray> rows = execSelectSQL(statement))
                answer.insert(key, *rows);
        } else {
            answer.insert(key, execUpdateSQL(statement));
        }
    }
    return answer;
}

std::optional<QString> CLSQLProcessor::getDBData(const QString& description)
{
    const std::optional<CLSQLEntity> entity = dbEntityByString(description);
    if (!entity)
        return std::nullopt;
    const QList<CLSQLExecEntity> statements = sqlExecEntitysBySQLEntity(*entity);
    if (statements.isEmpty())
        return std::nullopt;
    const QJsonObject answer = exexSQL(statements);
    if (answer.isEmpty())
        return std::nullopt;
    return TransformDataControl::objToJsonString(answer);
}

extern "C" const char* CLGetDBData(const char* description)
{
    thread_local QByteArray answer;
    if (!description)
        return nullptr;
    const std::optional<QString> text = CLSQLProcessor::getDBData(QString::fromUtf8(description));
    if (!text || text->isEmpty())
        return nullptr;
    answer = text->toUtf8();
    return answer.constData();
}
