// Date patterns, parsing and calendar arithmetic. The test main runs in
// zh_CN.UTF-8 and Asia/Shanghai; tests that need another zone switch TZ for
// their own duration.
#include "foundation/time/CalendarDates.h"
#include "foundation/time/DateFormats.h"
#include "foundation/time/DateFormatter.h"
#include "foundation/time/DateHelper.h"
#include "foundation/time/VQDateFormatter.h"
#include "platform/dispatch/Clock.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <atomic>
#include <limits>
#include <ctime>
#include <thread>
#include <vector>

namespace dates_test {

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

class ManualClock {
public:
    explicit ManualClock(const QDateTime& at) { platform::Clock::setManual(at); }
    ~ManualClock() { platform::Clock::setReal(); }
};

struct PatternCase {
    const char* pattern;
    const char* text;        // of 2024-11-05 21:03:07.089 local time
    QDateTime parsedBack;    // null: the pattern is not read back (ambiguous)
};


TEST(DateFormats, EveryFixedPatternFormatsAndReadsBack)
{
    const QDateTime instant = local(2024, 11, 5, 21, 3, 7, 89);
    const std::vector<PatternCase> cases = {
        {"yyyy-MM-dd HH:mm:ss", "2024-11-05 21:03:07", local(2024, 11, 5, 21, 3, 7)},
        {"yyyy-MM-dd HH:mm:ss.SSS", "2024-11-05 21:03:07.089", instant},
        {"yyyy-MM-dd", "2024-11-05", local(2024, 11, 5)},
        {"yyyy-MM-dd HH:mm", "2024-11-05 21:03", local(2024, 11, 5, 21, 3)},
        {"HH:mm", "21:03", local(1970, 1, 1, 21, 3)},
        {"HH:mm:ss", "21:03:07", local(1970, 1, 1, 21, 3, 7)},
        {"MM-dd", "11-05", local(1970, 11, 5)},
        {"MM-dd HH:mm:ss", "11-05 21:03:07", local(1970, 11, 5, 21, 3, 7)},
        {"yyyyMMdd", "20241105", local(2024, 11, 5)},
        {"yyyyMdd", "20241105", QDateTime()},
        {"yyyyMMddHHmmss", "20241105210307", local(2024, 11, 5, 21, 3, 7)},
        {"yyyyMMddHHmmssSSS", "20241105210307089", instant},
        {"yyMMddHHmmss", "241105210307", local(2024, 11, 5, 21, 3, 7)},
        {"yyyy/MM/dd", "2024/11/05", local(2024, 11, 5)},
        {"yyyy/MM/dd HH/mm/ss", "2024/11/05 21/03/07", local(2024, 11, 5, 21, 3, 7)},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        const QString pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(DateFormats::stringWithFormat(instant, pattern), QString::fromLatin1(c.text));
        if (c.parsedBack.isValid()) {
            EXPECT_EQ(DateFormats::dateFromString(QString::fromLatin1(c.text), pattern), c.parsedBack);
        }
    }
    // Single-digit months in the compact form.
    EXPECT_EQ(DateFormats::stringWithFormat(local(2024, 1, 5), QStringLiteral("yyyyMdd")), QStringLiteral("2024105"));
}

TEST(DateFormats, StandardHelpersUseTheDatabaseAndDayForms)
{
    const QDateTime date = local(2024, 1, 5, 9, 3, 7);
    EXPECT_EQ(DateFormats::string(date), QStringLiteral("2024-01-05 09:03:07"));
    EXPECT_EQ(DateFormats::stringFromDate(date), QStringLiteral("2024-01-05 09:03:07"));
    EXPECT_EQ(DateFormats::dateString(date), QStringLiteral("2024-01-05"));
    EXPECT_EQ(DateFormats::stringFromDate(date, QStringLiteral("HH:mm")), QStringLiteral("09:03"));
    EXPECT_EQ(DateFormats::dbFormatString(), DateFormats::timestampFormatString());
    EXPECT_EQ(DateFormats::dateFromString(QStringLiteral("2024-01-05 09:03:07")), date);
    // A UTC date is written in the device's zone.
    EXPECT_EQ(DateFormats::string(utc(2024, 1, 5, 1, 3, 7)), QStringLiteral("2024-01-05 09:03:07"));
    // Shortly after local midnight is still the local day, not the UTC one.
    EXPECT_EQ(DateFormats::dateString(local(2024, 1, 5, 0, 10)), QStringLiteral("2024-01-05"));
    // Absent in, absent out.
    EXPECT_TRUE(DateFormats::string(QDateTime()).isNull());
    EXPECT_TRUE(DateFormats::dateString(QDateTime()).isNull());
}

TEST(DateFormats, StandardFormsMatchTheGeneralFormatter)
{
    // The standard forms have a fast writer of their own; it must give exactly
    // what the pattern formatter gives, and leave other years to it.
    const std::vector<QDateTime> dates = {
        local(2024, 1, 5, 0, 0, 0, 1), local(1999, 12, 31, 23, 59, 59, 999), local(9999, 12, 31, 23, 59, 59),
        local(1600, 1, 1, 12), local(1582, 10, 20, 8), local(812, 3, 4, 5, 6, 7, 8), utc(2024, 6, 30, 16, 0, 0)};
    for (const char* pattern : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.SSS"}) {
        const DateFormatter formatter(QString::fromLatin1(pattern));
        for (const QDateTime& date : dates) {
            SCOPED_TRACE(std::string(pattern) + " " + date.toString(Qt::ISODateWithMs).toStdString());
            EXPECT_EQ(DateFormats::stringWithFormat(date, QString::fromLatin1(pattern)), formatter.stringFromDate(date));
        }
    }
}

TEST(DateFormats, TextsThatDoNotFitGiveNoDate)
{
    const QString db = DateFormats::dbFormatString();
    const std::vector<const char*> misfits = {
        "2024-01-05",              // the pattern asks for the time too
        "2024-01-05 09:03:07.123", // left-over milliseconds
        "2024-01-05 09:03:07 ",    // trailing text
        "2024-02-30 10:00:00",     // no such day
        "2024-01-05 25:00:00",     // no such hour
        "yesterday",
        "",
    };
    for (const char* text : misfits) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateFormats::dateFromString(QString::fromLatin1(text), db).isValid());
    }
    EXPECT_FALSE(DateFormats::dateFromString(QString()).isValid());
}

TEST(DateFormats, DateWithFormatFallsBackToMilliseconds)
{
    const QString db = DateFormats::dbFormatString();
    EXPECT_EQ(DateFormats::dateWithFormat(QStringLiteral("2024-01-05 09:03:07"), db), local(2024, 1, 5, 9, 3, 7));
    EXPECT_EQ(DateFormats::dateWithFormat(QStringLiteral("2024-01-05 09:03:07.123"), db),
              local(2024, 1, 5, 9, 3, 7, 123));
    EXPECT_FALSE(DateFormats::dateWithFormat(QStringLiteral("2024-01-05"), db).isValid());
    EXPECT_FALSE(DateFormats::dateWithFormat(QString(), db).isValid());
}

TEST(DateFormats, FixedZonesIgnoreTheDevicesZone)
{
    ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(DateFormats::utcDateWithFormat(QStringLiteral("2024-01-05 09:00:00"), DateFormats::dbFormatString()),
              utc(2024, 1, 5, 1, 0, 0));
    // The device's own zone is followed elsewhere: 09:00 in New York is 14:00 UTC.
    EXPECT_EQ(DateFormats::dateFromString(QStringLiteral("2024-01-05 09:00:00")), utc(2024, 1, 5, 14, 0, 0));
    EXPECT_EQ(DateFormats::string(utc(2024, 1, 5, 14, 0, 0)), QStringLiteral("2024-01-05 09:00:00"));

    ManualClock clock(utc(2024, 1, 5, 16, 30, 0).addMSecs(250));
    EXPECT_EQ(DateFormats::getCurrentFormatterTimes(), QStringLiteral("2024-01-06 00:30:00.250"));
}

TEST(DateFormats, NumericPatternsIgnoreTheLanguageButNamesFollowIt)
{
    // A Thai device would default to the Buddhist calendar and an Arabic one to
    // Arabic-Indic digits; stored forms must not change with the device.
    const QDateTime date = local(2024, 1, 5, 9, 3, 7);
    for (const char* locale : {"th_TH", "ar_EG", "en_US", "zh_CN"}) {
        SCOPED_TRACE(locale);
        DateFormatter formatter(DateFormats::dbFormatString());
        formatter.setLocaleName(QString::fromLatin1(locale));
        EXPECT_EQ(formatter.stringFromDate(date), QStringLiteral("2024-01-05 09:03:07"));
        EXPECT_EQ(formatter.dateFromString(QStringLiteral("2024-01-05 09:03:07")), date);
    }
    DateFormatter weekday(QStringLiteral("EEEE"));
    weekday.setLocaleName(QStringLiteral("en_US"));
    EXPECT_EQ(weekday.stringFromDate(date), QStringLiteral("Friday"));
    DateFormatter thaiYear(QStringLiteral("EEEE yyyy"));
    thaiYear.setLocaleName(QStringLiteral("th_TH"));
    EXPECT_TRUE(thaiYear.stringFromDate(date).endsWith(u"2024")); // Gregorian year, Latin digits
    // The device here is zh_CN: short weekday names are Chinese.
    EXPECT_EQ(DateFormats::stringWithFormat(date, QStringLiteral("EEEEEE")), QStringLiteral("周五"));

    EXPECT_TRUE(DateFormatter::isNumericPattern(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS")));
    EXPECT_FALSE(DateFormatter::isNumericPattern(QStringLiteral("MMM d")));
    EXPECT_FALSE(DateFormatter::isNumericPattern(QStringLiteral("hh:mm a")));
}

TEST(VQDateFormatter, SharedFormatterParsesUnderEachCallersPattern)
{
    EXPECT_EQ(VQDateFormatter::dateWithString(QStringLiteral("2024-01-05 09:03:07"), DateFormats::dbFormatString()),
              local(2024, 1, 5, 9, 3, 7));
    EXPECT_FALSE(VQDateFormatter::dateWithString(QStringLiteral("2024-01-05 09:03:07.5"),
                                                 DateFormats::dbFormatString())
                     .isValid());

    // Callers on several threads with different patterns must never parse with
    // each other's pattern.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const bool withMs = t % 2 == 1;
            const QString pattern = withMs ? DateFormats::millisecondFormatString() : DateFormats::dbFormatString();
            const QString text = withMs ? QStringLiteral("2024-01-05 09:03:07.123") : QStringLiteral("2024-01-05 09:03:07");
            const QDateTime expected = local(2024, 1, 5, 9, 3, 7, withMs ? 123 : 0);
            for (int i = 0; i < 200; ++i)
                if (VQDateFormatter::dateWithString(text, pattern) != expected)
                    ++wrong;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CalendarDates, MonthsClampToTheLastDay)
{
    struct Case {
        QDateTime from;
        int months;
        QDateTime expected;
    };
    const std::vector<Case> cases = {
        {local(2024, 1, 31, 10, 15), 1, local(2024, 2, 29, 10, 15)},
        {local(2023, 1, 31, 10, 15), 1, local(2023, 2, 28, 10, 15)},
        {local(2024, 8, 31), -6, local(2024, 2, 29)},
        {local(2023, 8, 31), -6, local(2023, 2, 28)},
        {local(2024, 3, 31), 1, local(2024, 4, 30)},
        {local(2024, 12, 15), 1, local(2025, 1, 15)},
        {local(2024, 5, 20), 0, local(2024, 5, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " + " + std::to_string(c.months));
        EXPECT_EQ(CalendarDates::dateafterMonth(c.from, c.months), c.expected);
    }
}

TEST(CalendarDates, DaysAndFractionsOfDays)
{
    EXPECT_EQ(CalendarDates::dateAfterDay(local(2024, 3, 1, 8, 0), -1), local(2024, 2, 29, 8, 0));
    EXPECT_EQ(CalendarDates::dateAfterDay(local(2024, 12, 31, 23, 59, 59), 1), local(2025, 1, 1, 23, 59, 59));
    EXPECT_EQ(CalendarDates::dateAfterDays(local(2024, 1, 5, 9, 0), 0.5), local(2024, 1, 5, 21, 0));
    EXPECT_EQ(CalendarDates::dateAfterDays(local(2024, 1, 5, 9, 0), 0), local(2024, 1, 5, 9, 0));
    EXPECT_EQ(CalendarDates::dateAfterDays(local(2024, 1, 5, 9, 0), -2), local(2024, 1, 3, 9, 0));
    EXPECT_FALSE(CalendarDates::dateAfterDays(local(2024, 1, 5), std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(CalendarDates::dateAfterDay(QDateTime(), 1).isValid());
}

TEST(CalendarDates, CalendarDaysKeepTheTimeOfDayAcrossDaylightSaving)
{
    ScopedTimeZone newYork("America/New_York");
    const QDateTime before = local(2024, 3, 9, 10, 0);
    const QDateTime after = CalendarDates::dateAfterDay(before, 1);
    EXPECT_EQ(after, local(2024, 3, 10, 10, 0));
    EXPECT_EQ(before.secsTo(after), 23 * 3600);
    // A whole number of 86400 s is not a calendar day there.
    EXPECT_EQ(CalendarDates::dateAfterDays(before, 1), local(2024, 3, 10, 11, 0));
}

TEST(CalendarDates, FieldsAndDayTexts)
{
    const QDateTime date = local(2025, 11, 9, 23, 59, 59);
    EXPECT_EQ(CalendarDates::getYear(date), 2025u);
    EXPECT_EQ(CalendarDates::getMonth(date), 11u);
    EXPECT_EQ(CalendarDates::getDay(date), 9u);
    EXPECT_EQ(CalendarDates::getHour(date), 23);
    EXPECT_EQ(CalendarDates::getMinute(date), 59u);
    EXPECT_EQ(CalendarDates::getFormatYearMonthDay(date), QStringLiteral("20251109"));
    EXPECT_EQ(CalendarDates::getFormatYearMonthDay(local(2024, 1, 5)), QStringLiteral("20240105"));
    EXPECT_EQ(CalendarDates::beginningOfDay(date), local(2025, 11, 9));
    // A UTC date is split in the device's zone: 16:30 UTC is 00:30 the next day.
    EXPECT_EQ(CalendarDates::getDay(utc(2025, 11, 9, 16, 30)), 10u);
    EXPECT_EQ(CalendarDates::beginningOfDay(utc(2025, 11, 9, 16, 30)), local(2025, 11, 10));
}

TEST(DateHelper, SplitsIntoTheOutPlacesGiven)
{
    std::int64_t second = -1, minute = -1, hour = -1, day = -1, month = -1, week = -1, year = -1;
    DateHelper::getSecond(&second, &minute, &hour, &day, &month, &week, &year, local(2024, 1, 7, 13, 45, 30));
    EXPECT_EQ(second, 30);
    EXPECT_EQ(minute, 45);
    EXPECT_EQ(hour, 13);
    EXPECT_EQ(day, 7);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(week, 1); // a Sunday
    EXPECT_EQ(year, 2024);

    std::int64_t saturday = 0;
    DateHelper::getSecond(nullptr, nullptr, nullptr, nullptr, nullptr, &saturday, nullptr, local(2024, 1, 6));
    EXPECT_EQ(saturday, 7);

    EXPECT_EQ(DateHelper::startMondayByStartSunday(1), 7);
    EXPECT_EQ(DateHelper::startMondayByStartSunday(2), 1);
    EXPECT_EQ(DateHelper::startMondayByStartSunday(7), 6);
}

TEST(CalendarDates, LunarTexts)
{
    struct Case {
        QDateTime date;
        const char* year;
        const char* monthDay;
    };
    const std::vector<Case> cases = {
        {local(2024, 1, 5), "2023", "11-24"},  // lunar year began 22 January 2023
        {local(2024, 2, 10), "2024", "01-01"}, // lunar new year's day
        {local(2024, 2, 9), "2023", "12-30"},
        {local(2023, 3, 22), "2023", "闰02-01"}, // first day of the leap second month
        {local(2023, 4, 19), "2023", "闰02-29"},
        {local(2023, 4, 20), "2023", "03-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(CalendarDates::stringForLunerDateYear(c.date), QString::fromLatin1(c.year));
        EXPECT_EQ(CalendarDates::stringForLunerDateMonthAndDay(c.date, QStringLiteral("MM-dd")),
                  QString::fromUtf8(c.monthDay));
    }
}

} // namespace dates_test
