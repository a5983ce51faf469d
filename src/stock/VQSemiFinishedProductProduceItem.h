#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QJsonObject>
#include <QVariantMap>

#include <cstdint>

// One production report sent to the cloud: `semiFinishedProductUid` holds the
// configuration entry's `uid`, not the product's.
class VQSemiFinishedProductProduceItem : public VQObject {
public:
    // "uid", "semiFinishedProductUid", "quantity" (a floating number),
    // "cashierUid" and "produceTime" (local "yyyy-MM-dd HH:mm:ss").
    QVariantMap toJsonData() const;
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t semiFinishedProductUid = 0;
    double quantity = 0;
    std::int64_t cashierUid = 0;
    QDateTime produceTime;
};
