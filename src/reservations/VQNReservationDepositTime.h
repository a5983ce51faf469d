#pragma once

#include "core/database/VQObject.h"

#include <QString>

// One time row of the reservation timetable: a half hour, or the header row
// (empty beginTime). Times are "yyyy-MM-dd HH:mm:ss"; the time column shows
// the row's endTime.
class VQNReservationDepositTime : public VQObject {
public:
    QString beginTime;
    QString endTime;
};
