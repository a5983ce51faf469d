#pragma once

#include "core/database/VQObject.h"
#include "stock/VQBookingItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// A goods order: stock asked of the head office or a supplier, one line per
// product. `sent` turns true once the cloud has taken it.
class VQBooking : public VQObject {
public:
    std::int64_t uid = 0;
    QDateTime datetime;
    std::int64_t cashierUid = 0;
    QString remarks;
    bool sent = false;
    QList<std::shared_ptr<VQBookingItem>> sdkProductRequestItems;
};
