#pragma once

#include "sync/CLSQLEntity.h"
#include "sync/CLSQLExecEntity.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// Runs JSON descriptions of select, insert, update and delete statements over
// the synchronised tables: table and column names only from the cloud entity
// mapping, operators only from a fixed list, every value bound. Each
// statement runs in its own database block; the answer is keyed by each
// statement's uid (rows of a select, success of the others).
class CLSQLProcessor {
public:
    // The answer as compact JSON; nothing for a description that is no JSON
    // object, builds no statement or answers nothing.
    static std::optional<QString> getDBData(const QString& description);

    static std::optional<CLSQLEntity> dbEntityByString(const QString& json);
    static std::optional<CLSQLEntityItem> dbEntityItemByString(const QString& json);
    static QList<CLSQLExecEntity> sqlExecEntitysBySQLEntity(const CLSQLEntity& entity);
    // Nothing when the entity has no local table (or a nested statement is too deep).
    static std::optional<CLSQLExecEntity> sqlExecEntityBySQLEntityItem(const CLSQLEntityItem& item);

    static QString expressionSQLByTableName(const QString& cloudTableName, const QString& actionName,
                                            const std::optional<CLExpression>& expression, QVariantList& values);
    static QString selectFieldExpressionByTableName(const QString& cloudTableName,
                                                    const std::optional<CLExpression>& expression, QVariantList& values);
    static QString insertFieldExpressionByTableName(const QString& cloudTableName,
                                                    const std::optional<CLExpression>& expression, QVariantList& values);
    static QString updateFieldExpressionByTableName(const QString& cloudTableName,
                                                    const std::optional<CLExpression>& expression, QVariantList& values);
    static QString deleteFieldExpressionByTableName(const QString& cloudTableName,
                                                    const std::optional<CLExpression>& expression, QVariantList& values);
    static QString conditionSQLByTableName(const QString& cloudTableName, const std::optional<CLCondition>& condition,
                                           QVariantList& values);
    static QString conditionSQLByRelation(const QString& cloudTableName, const QString& relation,
                                          const QList<CLConditionItem>& conditionItems, QVariantList& values);

    static QJsonObject exexSQL(const QList<CLSQLExecEntity>& statements);
    static std::optional<QJsonArray> execSelectSQL(const CLSQLExecEntity& statement);
    static bool execUpdateSQL(const CLSQLExecEntity& statement);

    // The comparison operators a condition may use, in lower case.
    static bool isAdmittedOperator(const QString& operatorType);
    // How deep statements may nest inside conditions.
    static constexpr int kMaxNesting = 4;

    CLSQLProcessor() = delete;
};

// The text-in, text-out entry for callers that pass plain UTF-8 texts. The
// answer stays owned here and is valid until the next call on the same
// thread: copy it, never free it. Null in gives null out, as does no answer.
extern "C" const char* CLGetDBData(const char* description);
