#pragma once

#include <QJsonObject>
#include <QString>

// A cloud field named in a sync definition; "*" stands for every field.
class VQField {
public:
    QString name;

    QJsonObject toJsonData() const { return {{QStringLiteral("name"), name}}; }
};
