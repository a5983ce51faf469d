#pragma once

#include "core/database/VQObject.h"
#include "reservations/VQNReservationDeposit.h"
#include "staff/VQGuider.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// One cell of the reservation timetable: one guider during one half hour,
// with the reservations that overlap it, and how many of them its column
// shows side by side (at least 1).
class VQNReservationDepositTimeGroupList : public VQObject {
public:
    QString beginTime;
    QString endTime;
    std::shared_ptr<VQGuider> guider;
    // Shared with every other cell a reservation covers, so that the sub-slot
    // it gets in its first half hour holds in the later ones.
    QList<std::shared_ptr<VQNReservationDeposit>> timeGourp;
    std::uint64_t maxItem = 1;
};
