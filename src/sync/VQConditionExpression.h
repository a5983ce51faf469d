#pragma once

#include "sync/VQField.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// One term of a condition: the field compared with the value by the operator.
class VQConditionExpression {
public:
    VQField field;
    QString conditionOperator;
    QJsonValue parameter;

    QJsonObject toJsonData() const
    {
        return {{QStringLiteral("field"), field.toJsonData()},
                {QStringLiteral("operator"), conditionOperator},
                {QStringLiteral("parameter"), parameter}};
    }
};
