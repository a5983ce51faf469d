#pragma once

#include "sync/VQCondition.h"
#include "sync/VQExpression.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One operation on one cloud entity, within a sync definition.
class VQSyncDefinitionItem {
public:
    QString actionName; // "select", "insert", "update", "delete"
    QList<VQExpression> expressionList;
    std::optional<VQCondition> condition;
    QString entityName;
    std::int64_t itemId = 0;
    QString createdDateTime; // "yyyy-MM-dd HH:mm:ss", local time; null until first written
    std::optional<std::int64_t> limitStart;
    std::optional<std::int64_t> limitSize;

    // Stamps the item with the current time the first time, so every page of
    // a paged download sends the same time.
    QJsonObject toJsonData();
};
