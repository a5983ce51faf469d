#pragma once

#include <QDateTime>
#include <QString>

// The standard date patterns and the date <-> text helpers the whole system uses.
// Dates are QDateTime; a null QDateTime is an absent date and a null QString an
// absent text. Conversions use the device's time zone unless said otherwise;
// numeric patterns run in the POSIX locale with the Gregorian calendar, so stored
// and sent texts never depend on the device's language (see DateFormatter).
// Every function may run on any thread.
namespace DateFormats {

// "yyyy-MM-dd"
QString dateFormatString();
// "yyyy-MM-dd HH:mm:ss": stored in the local database and exchanged with the cloud.
QString timestampFormatString();
// The same as timestampFormatString().
QString dbFormatString();
// "yyyy-MM-dd HH:mm:ss.SSS": the second form dateWithFormat() tries.
QString millisecondFormatString();

// The date formatted with the pattern; an absent date gives an absent text.
QString stringWithFormat(const QDateTime& date, const QString& pattern);
// stringWithFormat() with dbFormatString().
QString string(const QDateTime& date);
// stringWithFormat() with dateFormatString().
QString dateString(const QDateTime& date);

QString stringFromDate(const QDateTime& date);
QString stringFromDate(const QDateTime& date, const QString& withFormat);

// The text parsed with dbFormatString(); absent when it does not fit.
QDateTime dateFromString(const QString& text);
// The text parsed with the pattern; absent when the whole text does not fit.
QDateTime dateFromString(const QString& text, const QString& withFormat);

// The text parsed with the pattern, else with "yyyy-MM-dd HH:mm:ss.SSS"; absent
// when both fail.
QDateTime dateWithFormat(const QString& text, const QString& pattern);
// The text parsed with the pattern as a time in UTC+08:00, whatever the device's zone.
QDateTime utcDateWithFormat(const QString& text, const QString& pattern);
// platform::Clock's now as "yyyy-MM-dd HH:mm:ss.SSS" in the zone "Asia/Shanghai".
QString getCurrentFormatterTimes();

} // namespace DateFormats
