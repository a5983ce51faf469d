#pragma once

#include "platform/uikit/Control.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace platform::ui {

class PickerView;

// The modes of the date wheel, numbered as callers pass them.
enum class DatePickerMode { Time = 0, Date = 1, DateAndTime = 2 };

// The date wheel: a wheel picker whose columns are the year, month and day
// and/or the hour and minute of one date, in a calendar chosen by identifier
// ("gregorian", the default, or "chinese" for lunar years, months with their
// leap months, and days). The date stays inside the minimum and maximum; a
// turn of a wheel beyond them springs back to the nearest allowed date.
// A change the person makes is reported as ValueChanged; setting the date
// from code reports nothing. Seconds are kept from the date last set.
// Main thread only.
class DatePicker : public Control {
    Q_OBJECT
public:
    static constexpr const char* GregorianCalendar = "gregorian";
    static constexpr const char* ChineseCalendar = "chinese";

    explicit DatePicker(QWidget* parent = nullptr);
    ~DatePicker() override;

    DatePickerMode datePickerMode() const;
    void setDatePickerMode(DatePickerMode mode);

    QDateTime date() const;
    // Placed inside the minimum and maximum.
    void setDate(const QDateTime& date);

    std::optional<QDateTime> minimumDate() const;
    std::optional<QDateTime> maximumDate() const;
    // None removes the limit. The date moves inside the new limits.
    void setMinimumDate(const std::optional<QDateTime>& date);
    void setMaximumDate(const std::optional<QDateTime>& date);

    QString calendarIdentifier() const;
    // An identifier the calendar library does not know falls back to Gregorian.
    void setCalendar(const QString& identifier);

    // The wheels, for layout and for tests that turn them.
    PickerView* wheels() const;
    // Which column shows what, in the current mode.
    enum class Column { Year, Month, Day, Hour, Minute };
    QList<Column> columns() const;
    int componentOf(Column column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void wheelTurned();
    QDateTime clamped(const QDateTime& date) const;

    struct Calendar;
    std::unique_ptr<Calendar> calendar_;
    PickerView* wheels_;
    DatePickerMode mode_ = DatePickerMode::DateAndTime;
    QDateTime date_;
    std::optional<QDateTime> minimum_;
    std::optional<QDateTime> maximum_;
};

} // namespace platform::ui
