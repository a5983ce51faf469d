#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// Calendar arithmetic and calendar fields of a date, in the Gregorian calendar
// and the device's time zone, and the Chinese lunar texts of a member's birthday.
// A null date in gives a null date (or 0, or a null text) out.
namespace CalendarDates {

// n calendar days later (earlier when negative), same local time of day.
QDateTime dateAfterDay(const QDateTime& date, std::int32_t n);
// n calendar months later or earlier; a day missing in the target month becomes
// that month's last day.
QDateTime dateafterMonth(const QDateTime& date, std::int32_t n);
// n x 86400 seconds later; fractions of a day allowed (to the millisecond).
QDateTime dateAfterDays(const QDateTime& date, double n);

unsigned getYear(const QDateTime& date);
unsigned getMonth(const QDateTime& date);   // 1-12
unsigned getDay(const QDateTime& date);     // 1-31
int getHour(const QDateTime& date);         // 0-23
unsigned getMinute(const QDateTime& date);  // 0-59

// Year, two-digit month and two-digit day without separators: 20240105.
QString getFormatYearMonthDay(const QDateTime& date);
// The first instant of the date's local day.
QDateTime beginningOfDay(const QDateTime& date);

// The lunar year of the date as the four-digit Gregorian year in which that lunar
// year began (5 January 2024 gives "2023").
QString stringForLunerDateYear(const QDateTime& date);
// The date formatted with the pattern in the Chinese lunar calendar; with "MM-dd"
// a leap month is marked with "闰".
QString stringForLunerDateMonthAndDay(const QDateTime& date, const QString& pattern);

} // namespace CalendarDates
