#pragma once

#include <QDateTime>
#include <cstdint>

// Calendar fields of a date in the Gregorian calendar and the device's time zone.
class DateHelper {
public:
    // Writes second (0-59), minute, hour (0-23), day of month, month (1-12),
    // weekday (1 Sunday to 7 Saturday) and year into each out-place given; a
    // null out-place is skipped. A null date leaves every out-place untouched.
    static void getSecond(std::int64_t* second, std::int64_t* minute, std::int64_t* hour,
                          std::int64_t* day, std::int64_t* month, std::int64_t* week,
                          std::int64_t* year, const QDateTime& fromDate);

    // A Sunday-first weekday (1 Sunday to 7 Saturday) numbered Monday-first
    // (1 Monday to 7 Sunday).
    static int startMondayByStartSunday(int weekday);
};
