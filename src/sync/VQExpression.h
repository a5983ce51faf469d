#pragma once

#include "sync/VQField.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One assignment (or, in a select, one field asked for) of a sync definition item.
class VQExpression {
public:
    VQField field;
    QString conditionOperator; // null: none
    std::optional<QJsonValue> parameter;

    QJsonObject toJsonData() const
    {
        QJsonObject json{{QStringLiteral("field"), field.toJsonData()}};
        if (!conditionOperator.isNull())
            json.insert(QStringLiteral("operator"), conditionOperator);
        if (parameter)
            json.insert(QStringLiteral("parameter"), *parameter);
        return json;
    }
};
