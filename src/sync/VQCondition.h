#pragma once

#include "sync/VQConditionExpression.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Which rows a sync definition item concerns: its terms, joined by one word.
class VQCondition {
public:
    QList<VQConditionExpression> conditionExpressionList;
    QString conditionOperator; // null: none

    QJsonObject toJsonData() const
    {
        QJsonArray terms;
        for (const VQConditionExpression& term : conditionExpressionList)
            terms.append(term.toJsonData());
        QJsonObject json{{QStringLiteral("conditionExpressions"), terms}};
        if (!conditionOperator.isNull())
            json.insert(QStringLiteral("operator"), conditionOperator);
        return json;
    }
};
