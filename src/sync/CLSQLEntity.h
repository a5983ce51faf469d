#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The JSON description of statements over the synchronised tables, as the
// embedded rule library writes it: tables and fields carry their cloud names.
// A key that is missing or null leaves its field empty; other keys are ignored.

struct CLField {
    QString name; // a cloud field, or "*" in a select
};

struct CLExpressionItem {
    std::optional<CLField> field;
    QString operatorType;
    QJsonValue parameter = QJsonValue(QJsonValue::Undefined); // undefined: none given
};

struct CLExpression {
    QList<CLExpressionItem> items;
};

struct CLConditionItem {
    std::int32_t uid = 0;
    std::optional<CLField> field;
    QString operatorType;
    std::int64_t parameterType = 0; // 0: values; otherwise a nested statement's JSON text
    std::optional<QString> parameter;
};

struct CLConditionRelationItem {
    QList<std::int32_t> conditionItemUids;
    QString relation;
};

struct CLConditionRelation {
    QList<CLConditionRelationItem> items;
};

struct CLCondition {
    QList<CLConditionItem> items;
    std::optional<CLConditionRelation> relation;
};

struct CLOrderItem {
    std::optional<CLField> field;
    QString orderType;
};

struct CLOrder {
    QList<CLOrderItem> items;
};

struct CLSQLEntityItem {
    std::int32_t uid = 0;
    QString actionName;
    QString tableName;
    std::optional<CLExpression> expression;
    std::optional<CLCondition> condition;
    std::optional<CLOrder> order; // accepted, never applied

    static CLSQLEntityItem fromJson(const QJsonObject& object);
};

struct CLSQLEntity {
    std::int32_t uid = 0;
    QString version;
    QList<CLSQLEntityItem> items;

    static CLSQLEntity fromJson(const QJsonObject& object);
};
