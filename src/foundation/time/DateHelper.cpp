#include "foundation/time/DateHelper.h"

void DateHelper::getSecond(std::int64_t* second, std::int64_t* minute, std::int64_t* hour,
                           std::int64_t* day, std::int64_t* month, std::int64_t* week,
                           std::int64_t* year, const QDateTime& fromDate)
{
    if (!fromDate.isValid())
        return;
    const QDateTime local = fromDate.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    if (second)
        *second = time.second();
    if (minute)
        *minute = time.minute();
    if (hour)
        *hour = time.hour();
    if (day)
        *day = date.day();
    if (month)
        *month = date.month();
    if (week)
        *week = date.dayOfWeek() % 7 + 1; // Qt counts Monday 1 .. Sunday 7
    if (year)
        *year = date.year();
}

int DateHelper::startMondayByStartSunday(int weekday)
{
    return weekday == 1 ? 7 : weekday - 1;
}
