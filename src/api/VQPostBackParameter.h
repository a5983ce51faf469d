#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

// The paging cursor of a list answer: handed back unchanged with the request
// for the next page.
class VQPostBackParameter : public VQObject {
public:
    QString parameterType;
    QString parameterValue;

    static VQPostBackParameter fromJson(const QJsonObject& object);
    QJsonObject toJsonObject() const override;
};
