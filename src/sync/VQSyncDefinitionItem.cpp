#include "sync/VQSyncDefinitionItem.h"

#include "platform/dispatch/Clock.h"

#include <QJsonArray>

QJsonObject VQSyncDefinitionItem::toJsonData()
{
    if (createdDateTime.isNull())
        createdDateTime = platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QJsonArray expressions;
    for (const VQExpression& expression : expressionList)
        expressions.append(expression.toJsonData());
    QJsonObject json{
        {QStringLiteral("actionName"), actionName},
        {QStringLiteral("assignExpressions"), expressions},
        {QStringLiteral("entityName"), entityName},
        {QStringLiteral("id"), static_cast<qint64>(itemId)},
        {QStringLiteral("createdDateTime"), createdDateTime},
    };
    if (condition)
        json.insert(QStringLiteral("condition"), condition->toJsonData());
    if (limitStart)
        json.insert(QStringLiteral("limitStart"), static_cast<qint64>(*limitStart));
    if (limitSize)
        json.insert(QStringLiteral("limitSize"), static_cast<qint64>(*limitSize));
    return json;
}
