#include "foundation/time/CalendarDates.h"

#include "foundation/time/DateFormatter.h"

#include <cmath>

namespace calendardates_detail {

// The lunar texts are Chinese by nature: the leap-month mark "闰" that the member
// editor strips and the related-year field only exist in simplified Chinese, so
// they do not follow the device's language.
DateFormatter lunarFormatter(const QString& pattern)
{
    DateFormatter formatter(pattern);
    formatter.setCalendar(DateFormatter::Calendar::Chinese);
    formatter.setLocaleName(QStringLiteral("zh_CN"));
    return formatter;
}

} // namespace calendardates_detail

namespace CalendarDates {

QDateTime dateAfterDay(const QDateTime& date, std::int32_t n)
{
    if (!date.isValid())
        return QDateTime();
    return date.toLocalTime().addDays(n);
}

QDateTime dateafterMonth(const QDateTime& date, std::int32_t n)
{
    if (!date.isValid())
        return QDateTime();
    return date.toLocalTime().addMonths(n); // Qt clamps to the target month's last day
}

QDateTime dateAfterDays(const QDateTime& date, double n)
{
    if (!date.isValid() || !std::isfinite(n))
        return QDateTime();
    const double msecs = std::round(n * 86400000.0);
    // Far beyond any calendar Qt can represent; refuse rather than overflow.
    if (std::fabs(msecs) > 1e17)
        return QDateTime();
    return date.toLocalTime().addMSecs(static_cast<qint64>(msecs));
}

unsigned getYear(const QDateTime& date)
{
    return date.isValid() ? unsigned(date.toLocalTime().date().year()) : 0;
}

unsigned getMonth(const QDateTime& date)
{
    return date.isValid() ? unsigned(date.toLocalTime().date().month()) : 0;
}

unsigned getDay(const QDateTime& date)
{
    return date.isValid() ? unsigned(date.toLocalTime().date().day()) : 0;
}

int getHour(const QDateTime& date)
{
    return date.isValid() ? date.toLocalTime().time().hour() : 0;
}

unsigned getMinute(const QDateTime& date)
{
    return date.isValid() ? unsigned(date.toLocalTime().time().minute()) : 0;
}

QString getFormatYearMonthDay(const QDateTime& date)
{
    if (!date.isValid())
        return QString();
    const QDate day = date.toLocalTime().date();
    return QString::asprintf("%u%02u%02u", unsigned(day.year()), unsigned(day.month()), unsigned(day.day()));
}

QDateTime beginningOfDay(const QDateTime& date)
{
    if (!date.isValid())
        return QDateTime();
    return date.toLocalTime().date().startOfDay(); // local zone; skips a missing midnight
}

QString stringForLunerDateYear(const QDateTime& date)
{
    // The Chinese full date style starts with the related Gregorian year ("r");
    // formatting that field alone gives the same four digits in any locale.
    const QString text = calendardates_detail::lunarFormatter(QStringLiteral("r")).stringFromDate(date);
    return text.size() > 3 ? text.left(4) : text;
}

QString stringForLunerDateMonthAndDay(const QDateTime& date, const QString& pattern)
{
    return calendardates_detail::lunarFormatter(pattern).stringFromDate(date);
}

} // namespace CalendarDates
