#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>

#include <cstdint>

// The chosen category inside a product record sent to the cloud
// (`sdkCategory`), as the product editor keeps it.
class VQNType : public VQObject {
public:
    std::int64_t uid = 0;

    QJsonObject toJsonObject() const override { return {{QStringLiteral("uid"), static_cast<qint64>(uid)}}; }
};
