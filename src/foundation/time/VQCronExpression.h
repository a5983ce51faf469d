#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// A parsed cron-style rule time: six fields matched against second, minute, hour
// value, day of month, month and weekday (1 Sunday to 7 Saturday). A field is "*"
// or "?" (every value) or a comma list of whole numbers; there are no ranges,
// steps or names (an element reads like a C integer prefix: "1-5" is 1, "*/15" is 0).
// With cronType 1 (exactly seven fields) the hour value is the half-hour slot of
// the day, 0-47.
class VQCronExpression {
public:
    const QString& seconds() const { return m_seconds; }
    void setSeconds(const QString& value) { m_seconds = value; }
    const QString& minutes() const { return m_minutes; }
    void setMinutes(const QString& value) { m_minutes = value; }
    const QString& hours() const { return m_hours; }
    void setHours(const QString& value) { m_hours = value; }
    const QString& days() const { return m_days; }
    void setDays(const QString& value) { m_days = value; }
    const QString& months() const { return m_months; }
    void setMonths(const QString& value) { m_months = value; }
    const QString& weeks() const { return m_weeks; }
    void setWeeks(const QString& value) { m_weeks = value; }
    std::int64_t cronType() const { return m_cronType; }
    void setCronType(std::int64_t value) { m_cronType = value; }

    // Whether the value matches the field text; an absent (null) field never matches.
    bool isAccordTo(std::int64_t value, const QString& expression) const;

    bool isSeondAccordTo(std::int64_t value) const { return isAccordTo(value, m_seconds); }
    bool isMinuteAccordTo(std::int64_t value) const { return isAccordTo(value, m_minutes); }
    bool isHourAccordTo(std::int64_t value) const { return isAccordTo(value, m_hours); }
    bool isDayAccordTo(std::int64_t value) const { return isAccordTo(value, m_days); }
    bool isMonthAccordTo(std::int64_t value) const { return isAccordTo(value, m_months); }
    bool isWeekAccordTo(std::int64_t value) const { return isAccordTo(value, m_weeks); }

    // An element read as a whole number: leading white space skipped, an optional
    // sign, then digits up to the first other character; no digits read as 0, and
    // numbers beyond 32 bits saturate.
    static std::int32_t elementValue(QStringView element);

private:
    QString m_seconds;
    QString m_minutes;
    QString m_hours;
    QString m_days;
    QString m_months;
    QString m_weeks;
    std::int64_t m_cronType = 0;
};
