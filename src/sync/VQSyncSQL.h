#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <optional>

// Turns one item of a pushed sync definition into one parameterised
// statement on the local table of its entity. Table and column names come
// only from the entity mapping (and must be plain names); every value is
// bound. What it refuses builds no statement:
// - an action other than insert, update or delete, or an entity without table;
// - a condition "operator" other than and/or (any letter case);
// - condition expressions that all fall away (no mapped column): the item
//   would otherwise reach every row;
// - an insert that carries a condition;
// - a statement without any value (a delete without condition).
// An update without condition updates every row. A delete on a table with an
// `enabled` column marks the rows -1 instead of removing them. An insert into
// a table without a key first removes the row of the same uid, so a message
// sent again never doubles rows.
class VQSyncSQL {
public:
    struct Statement {
        QString entityName;
        QString localTableName;
        QString actionName;
        // Runs first when not empty (the row an insert replaces).
        QString preSql;
        QVariantList preValues;
        QString sql;
        QVariantList values;
    };

    // What the statements need of a local table; no columns when there is no
    // such table. Any thread outside a database block.
    struct TableInfo {
        QSet<QString> columns; // lower case
        bool hasKey = false;
    };
    static TableInfo tableInfo(const QString& localTableName);

    // Any thread outside a database block.
    static std::optional<Statement> statementForItem(const QJsonObject& item);
    // The expression's "field" "name", or a null text.
    static QString fieldByExpression(const QJsonValue& expression);
    // The expression's "serializedParameter" parsed as JSON (a bare value
    // allowed; missing or empty counts as null) and converted as downloaded
    // values are; a text that does not parse gives "".
    static QString valueOfExpression(const QJsonObject& expression);

    VQSyncSQL() = delete;
};
