#pragma once

#include "core/database/VQObject.h"

#include <QString>

// What this client is, sent with every cloud request in the "clientVersion"
// header as JSON under one-letter keys.
class VQClientVersion : public VQObject {
public:
    QString clientType;         // "c"
    QString application;        // "a"
    QString version;            // "v"
    QString publishingPlatform; // "pb"
    QString runningPlatform;    // "rp"
    QString productType;        // "pt"

    static VQClientVersion initWithClientType(const QString& clientType, const QString& application,
                                              const QString& version, const QString& publishingPlatform,
                                              const QString& runningPlatform, const QString& productType);
    // The record this application sends.
    static VQClientVersion current();

    QJsonObject toJsonObject() const override;
};
