#include "foundation/time/DateFormatter.h"

#include "platform/dispatch/Clock.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace dateformatter_detail {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

int offsetAt(const QTimeZone& requested, std::int64_t atMSecs)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(atMSecs);
    return requested.isValid() ? requested.offsetFromUtc(at) : at.offsetFromUtc();
}

} // namespace dateformatter_detail

DateFormatter::DateFormatter() = default;

DateFormatter::DateFormatter(const QString& pattern) : m_pattern(pattern) {}

DateFormatter::~DateFormatter() = default;

DateFormatter::DateFormatter(const DateFormatter& other)
    : m_pattern(other.m_pattern), m_zone(other.m_zone), m_calendar(other.m_calendar),
      m_localeName(other.m_localeName)
{
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other)
{
    if (this != &other) {
        m_pattern = other.m_pattern;
        m_zone = other.m_zone;
        m_calendar = other.m_calendar;
        m_localeName = other.m_localeName;
        m_format.reset();
    }
    return *this;
}

void DateFormatter::setDateFormat(const QString& pattern)
{
    m_pattern = pattern;
}

void DateFormatter::setTimeZone(const QTimeZone& zone)
{
    m_zone = zone;
}

void DateFormatter::setCalendar(Calendar calendar)
{
    m_calendar = calendar;
}

void DateFormatter::setLocaleName(const QString& name)
{
    m_localeName = name;
}

bool DateFormatter::isNumericPattern(const QString& pattern)
{
    // Letters whose every width is a number; M and L only up to two letters.
    static const QString numericLetters = QStringLiteral("yYurdDFgHhKkmsSAwWML");
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted || !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (!numericLetters.contains(c))
            return false;
        if ((c == u'M' || c == u'L') && run > 2)
            return false;
        i += run;
    }
    return true;
}

icu::SimpleDateFormat* DateFormatter::formatFor(std::int64_t atMSecs, bool fullStyle) const
{
    using namespace dateformatter_detail;
    // Looked up on every use, so a change of the device's zone is followed.
    const QByteArray zoneId = m_zone.isValid() ? m_zone.id() : QTimeZone::systemTimeZoneId();

    QString base;
    if (!fullStyle && m_calendar == Calendar::Gregorian && isNumericPattern(m_pattern))
        base = QStringLiteral("en_US_POSIX");
    else if (!m_localeName.isNull())
        base = m_localeName;
    else
        base = QLocale::system().name();
    const QString localeId = base
        + (m_calendar == Calendar::Chinese ? QStringLiteral("@calendar=chinese;numbers=latn")
                                           : QStringLiteral("@calendar=gregorian;numbers=latn"));

    if (m_format && m_builtFullStyle == fullStyle && m_builtZoneId == zoneId && m_builtLocale == localeId
        && (fullStyle || m_builtPattern == m_pattern)
        && (m_builtZoneKnown || m_builtZoneOffset == offsetAt(m_zone, atMSecs)))
        return m_format.get();
    m_format.reset();

    // Zones ICU does not know (POSIX TZ strings, Qt's "UTC+08:00" offset ids)
    // become the fixed offset that Qt itself uses at that instant.
    std::unique_ptr<icu::TimeZone> zone;
    bool zoneKnown = false;
    int zoneOffset = 0;
    if (!zoneId.isEmpty()) {
        zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
        zoneKnown = zone && *zone != icu::TimeZone::getUnknown();
    }
    if (!zoneKnown) {
        zoneOffset = offsetAt(m_zone, atMSecs);
        zone = std::make_unique<icu::SimpleTimeZone>(zoneOffset * 1000, icu::UnicodeString(u"local"));
    }

    const icu::Locale locale = icu::Locale::createFromName(localeId.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (fullStyle) {
        std::unique_ptr<icu::DateFormat> created(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
        if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(created.get())) {
            created.release();
            format.reset(simple);
        }
    } else {
        format = std::make_unique<icu::SimpleDateFormat>(toIcu(m_pattern), locale, status);
    }
    if (!format || U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(zone.release());
    format->setLenient(false);
    m_format = std::move(format);
    m_builtLocale = localeId;
    m_builtPattern = m_pattern;
    m_builtFullStyle = fullStyle;
    m_builtZoneId = zoneId;
    m_builtZoneKnown = zoneKnown;
    m_builtZoneOffset = zoneOffset;
    return m_format.get();
}

QString DateFormatter::stringFromDate(const QDateTime& date) const
{
    if (!date.isValid())
        return QString();
    const std::int64_t ms = date.toMSecsSinceEpoch();
    icu::SimpleDateFormat* format = formatFor(ms, false);
    if (!format)
        return QString();
    icu::UnicodeString out;
    format->format(UDate(ms), out);
    return dateformatter_detail::fromIcu(out);
}

QString DateFormatter::fullStyleStringFromDate(const QDateTime& date) const
{
    if (!date.isValid())
        return QString();
    const std::int64_t ms = date.toMSecsSinceEpoch();
    icu::SimpleDateFormat* format = formatFor(ms, true);
    if (!format)
        return QString();
    icu::UnicodeString out;
    format->format(UDate(ms), out);
    return dateformatter_detail::fromIcu(out);
}

QDateTime DateFormatter::dateFromString(const QString& text) const
{
    if (text.isEmpty() || m_pattern.isEmpty())
        return QDateTime();
    // The instant only matters for zones ICU does not know (a fixed offset is taken there).
    icu::SimpleDateFormat* format = formatFor(platform::Clock::nowMSecsSinceEpoch(), false);
    if (!format)
        return QDateTime();
    const icu::UnicodeString input = dateformatter_detail::toIcu(text);
    icu::ParsePosition position(0);
    const UDate parsed = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(std::int64_t(parsed));
}
