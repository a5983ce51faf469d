#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One entry of the cloud's production configuration: which semi-finished
// product is made and how much of the finished product it takes. The device
// fills the name and the quantity to produce.
class VQSemiFinishedProduct : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t semiFinishedProductUid MEMBER semiFinishedProductUid)
    Q_PROPERTY(std::int64_t finishedProductUid MEMBER finishedProductUid)
    Q_PROPERTY(std::int64_t finishedProductUnitUid MEMBER finishedProductUnitUid)
    Q_PROPERTY(platform::Decimal finishedProductQuantity MEMBER finishedProductQuantity)
public:
    // The five cloud fields; nothing sends this form.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }

    std::int64_t uid = 0;
    std::int64_t semiFinishedProductUid = 0;
    std::int64_t finishedProductUid = 0;
    std::int64_t finishedProductUnitUid = 0;
    platform::Decimal finishedProductQuantity;
    QString semiFinishedProductName;
    platform::Decimal produceQuantity;
};
