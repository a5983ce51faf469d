#include "foundation/time/DateFormats.h"

#include "foundation/time/DateFormatter.h"
#include "platform/dispatch/Clock.h"

#include <QHash>
#include <QTimeZone>
#include <cstdio>
#include <memory>

namespace dateformats_detail {

enum class Zone { Device, Utc8, Shanghai };

// Building an ICU formatter costs far more than using one, so each thread keeps
// the few it has used (the formatter itself follows changes of the device's zone).
DateFormatter& formatterFor(const QString& pattern, Zone zone)
{
    thread_local QHash<QString, std::shared_ptr<DateFormatter>> cache;
    const QString key = QString::number(int(zone)) + u'|' + pattern;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return **it;
    if (cache.size() >= 32)
        cache.clear();
    auto formatter = std::make_shared<DateFormatter>(pattern);
    if (zone == Zone::Utc8)
        formatter->setTimeZone(QTimeZone(8 * 3600)); // "GMT+0800": a fixed offset, no daylight time
    else if (zone == Zone::Shanghai)
        formatter->setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
    cache.insert(key, formatter);
    return *formatter;
}

// The three standard forms are written on every stored row and in every upload;
// for ordinary years they are plain digits, written here without the far
// heavier ICU formatter. The text is the one the POSIX Gregorian formatter gives
// (ICU switches to the Julian calendar before 1582, so older dates take the
// formatter path).
QString fastStandardForm(const QDateTime& date, const QString& pattern)
{
    enum { Day, Seconds, Millis } form;
    if (pattern == u"yyyy-MM-dd")
        form = Day;
    else if (pattern == u"yyyy-MM-dd HH:mm:ss")
        form = Seconds;
    else if (pattern == u"yyyy-MM-dd HH:mm:ss.SSS")
        form = Millis;
    else
        return QString();
    const QDateTime local = date.toLocalTime();
    const QDate day = local.date();
    if (day.year() < 1600 || day.year() > 9999)
        return QString();
    const QTime time = local.time();
    char buffer[32];
    int length = 0;
    switch (form) {
    case Day:
        length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year(), day.month(), day.day());
        break;
    case Seconds:
        length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", day.year(), day.month(),
                               day.day(), time.hour(), time.minute(), time.second());
        break;
    case Millis:
        length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", day.year(),
                               day.month(), day.day(), time.hour(), time.minute(), time.second(), time.msec());
        break;
    }
    return QString::fromLatin1(buffer, length);
}

} // namespace dateformats_detail

namespace DateFormats {

QString dateFormatString()
{
    return QStringLiteral("yyyy-MM-dd");
}

QString timestampFormatString()
{
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString dbFormatString()
{
    return timestampFormatString();
}

QString millisecondFormatString()
{
    return QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS");
}

QString stringWithFormat(const QDateTime& date, const QString& pattern)
{
    if (!date.isValid() || pattern.isNull())
        return QString();
    QString fast = dateformats_detail::fastStandardForm(date, pattern);
    if (!fast.isNull())
        return fast;
    return dateformats_detail::formatterFor(pattern, dateformats_detail::Zone::Device).stringFromDate(date);
}

QString string(const QDateTime& date)
{
    return stringWithFormat(date, dbFormatString());
}

QString dateString(const QDateTime& date)
{
    return stringWithFormat(date, dateFormatString());
}

QString stringFromDate(const QDateTime& date)
{
    return string(date);
}

QString stringFromDate(const QDateTime& date, const QString& withFormat)
{
    return stringWithFormat(date, withFormat);
}

QDateTime dateFromString(const QString& text)
{
    return dateFromString(text, dbFormatString());
}

QDateTime dateFromString(const QString& text, const QString& withFormat)
{
    if (text.isEmpty() || withFormat.isEmpty())
        return QDateTime();
    return dateformats_detail::formatterFor(withFormat, dateformats_detail::Zone::Device).dateFromString(text);
}

QDateTime dateWithFormat(const QString& text, const QString& pattern)
{
    const QDateTime first = dateFromString(text, pattern);
    if (first.isValid())
        return first;
    return dateFromString(text, millisecondFormatString());
}

QDateTime utcDateWithFormat(const QString& text, const QString& pattern)
{
    if (text.isEmpty() || pattern.isEmpty())
        return QDateTime();
    return dateformats_detail::formatterFor(pattern, dateformats_detail::Zone::Utc8).dateFromString(text);
}

QString getCurrentFormatterTimes()
{
    return dateformats_detail::formatterFor(millisecondFormatString(), dateformats_detail::Zone::Shanghai)
        .stringFromDate(platform::Clock::now());
}

} // namespace DateFormats
