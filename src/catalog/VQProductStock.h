#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <cstdint>

// A product's stock as the cloud reports it (stock queries and unpacking).
class VQProductStock : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(platform::Decimal stock MEMBER stock)
public:
    QJsonObject toJsonObject() const override;

    std::int64_t productUid = 0;
    platform::Decimal stock;
};
