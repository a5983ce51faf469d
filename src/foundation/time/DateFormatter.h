#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <memory>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

// Dates to and from text with Unicode TR35 patterns, through
// ICU. Dates that are stored or sent must not depend on the device's language,
// so a pattern made only of numeric fields (yyyy, MM, dd, HH, mm, ss, SSS, ...)
// always runs in the POSIX locale; a pattern with text fields (EEEE, MMM, a, ...)
// is shown to people and follows the device's locale. The Gregorian calendar is
// used unless the Chinese calendar is asked for, and digits are always Latin.
//
// One formatter serves one thread at a time (it keeps its ICU object between
// calls and rebuilds it when the pattern, zone or locale changes).
class DateFormatter {
public:
    enum class Calendar { Gregorian, Chinese };

    DateFormatter();
    explicit DateFormatter(const QString& pattern);
    ~DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);

    QString dateFormat() const { return m_pattern; }
    void setDateFormat(const QString& pattern);

    // An invalid zone (the default) means the device's time zone at the moment of use.
    QTimeZone timeZone() const { return m_zone; }
    void setTimeZone(const QTimeZone& zone);

    Calendar calendar() const { return m_calendar; }
    void setCalendar(Calendar calendar);

    // ICU locale name for patterns with text fields; a null name means the
    // device's locale at the moment of use.
    QString localeName() const { return m_localeName; }
    void setLocaleName(const QString& name);

    // A null date gives a null text.
    QString stringFromDate(const QDateTime& date) const;
    // The whole text must fit the pattern; otherwise a null date. Results are in
    // local time.
    QDateTime dateFromString(const QString& text) const;
    // The date in the full date style of the locale and calendar (no time).
    QString fullStyleStringFromDate(const QDateTime& date) const;

    // Whether the pattern has only numeric fields (and so runs in the POSIX locale).
    static bool isNumericPattern(const QString& pattern);

private:
    icu::SimpleDateFormat* formatFor(std::int64_t atMSecs, bool fullStyle) const;

    QString m_pattern;
    QTimeZone m_zone;
    Calendar m_calendar = Calendar::Gregorian;
    QString m_localeName;

    // Built on demand, with the settings it was built for.
    mutable std::unique_ptr<icu::SimpleDateFormat> m_format;
    mutable QString m_builtLocale;
    mutable QString m_builtPattern;
    mutable bool m_builtFullStyle = false;
    mutable QByteArray m_builtZoneId;
    mutable bool m_builtZoneKnown = true; // false: a fixed offset stands in for the zone
    mutable int m_builtZoneOffset = 0;
};
