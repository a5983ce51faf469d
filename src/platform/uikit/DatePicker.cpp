#include "platform/uikit/DatePicker.h"

#include "platform/dispatch/Clock.h"
#include "platform/uikit/PickerView.h"

#include <QLocale>
#include <QResizeEvent>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/utypes.h>
#include <algorithm>
#include <QStringList>

namespace platform::ui {

namespace {

// The wheels offer years from here unless a minimum says otherwise.
const QDate DefaultFirstDay(1900, 1, 1);
const QDate DefaultLastDay(2100, 12, 31);

const char16_t* const Stems = u"甲乙丙丁戊己庚辛壬癸";
const char16_t* const Branches = u"子丑寅卯辰巳午未申酉戌亥";

QString lunarMonthName(int month, bool leap)
{
    static const QStringList names = {
        QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"), QStringLiteral("四月"),
        QStringLiteral("五月"), QStringLiteral("六月"), QStringLiteral("七月"), QStringLiteral("八月"),
        QStringLiteral("九月"), QStringLiteral("十月"), QStringLiteral("冬月"), QStringLiteral("腊月"),
    };
    return (leap ? QStringLiteral("闰") : QString()) + names.value(month);
}

QString lunarDayName(int day)
{
    static const QStringList digits = {
        QString(), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
        QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
        QStringLiteral("九"), QStringLiteral("十"),
    };
    if (day <= 10)
        return QStringLiteral("初") + digits.value(day);
    if (day < 20)
        return QStringLiteral("十") + digits.value(day - 10);
    if (day == 20)
        return QStringLiteral("二十");
    if (day < 30)
        return QStringLiteral("廿") + digits.value(day - 20);
    return QStringLiteral("三十");
}

} // namespace

// One ICU calendar and the row lists built from it.
struct DatePicker::Calendar {
    QString identifier;
    std::unique_ptr<icu::Calendar> cal;

    struct Month {
        int month;
        bool leap;
    };

    explicit Calendar(const QString& id)
    {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = "en@calendar=" + id.toLatin1();
        cal.reset(icu::Calendar::createInstance(icu::Locale(name.constData()), status));
        identifier = id;
        if (U_FAILURE(status) || !cal || QString::fromLatin1(cal->getType()) != id) {
            status = U_ZERO_ERROR;
            cal.reset(icu::Calendar::createInstance(icu::Locale("en@calendar=gregorian"), status));
            identifier = QString::fromLatin1(GregorianCalendar);
        }
    }

    bool isChinese() const { return identifier == QLatin1String(ChineseCalendar); }

    void setTime(const QDateTime& date)
    {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime(UDate(date.toMSecsSinceEpoch()), status);
    }
    int get(UCalendarDateFields field) const
    {
        UErrorCode status = U_ZERO_ERROR;
        return cal->get(field, status);
    }
    QDateTime time() const
    {
        UErrorCode status = U_ZERO_ERROR;
        const UDate ms = cal->getTime(status);
        return QDateTime::fromMSecsSinceEpoch(qint64(ms));
    }
    // Moves to the first day of the given month at noon.
    void setMonthStart(int extendedYear, const Month& month)
    {
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, extendedYear);
        cal->set(UCAL_MONTH, month.month);
        cal->set(UCAL_IS_LEAP_MONTH, month.leap ? 1 : 0);
        cal->set(UCAL_DATE, 1);
        cal->set(UCAL_HOUR_OF_DAY, 12);
    }

    QList<Month> monthsOf(int extendedYear)
    {
        QList<Month> months;
        setMonthStart(extendedYear, Month{0, false});
        UErrorCode status = U_ZERO_ERROR;
        while (get(UCAL_EXTENDED_YEAR) == extendedYear && months.size() < 14) {
            months.append(Month{get(UCAL_MONTH), get(UCAL_IS_LEAP_MONTH) != 0});
            cal->add(UCAL_MONTH, 1, status);
        }
        return months;
    }

    int daysIn(int extendedYear, const Month& month)
    {
        setMonthStart(extendedYear, month);
        UErrorCode status = U_ZERO_ERROR;
        return cal->getActualMaximum(UCAL_DATE, status);
    }

    QString yearTitle(int extendedYear)
    {
        if (!isChinese())
            return QStringLiteral("%1年").arg(extendedYear);
        setMonthStart(extendedYear, Month{0, false});
        const int cycleYear = get(UCAL_YEAR); // 1 to 60
        const QDate gregorian = time().date();
        return QStringLiteral("%1%2%3年")
            .arg(gregorian.year())
            .arg(QChar(Stems[(cycleYear - 1) % 10]))
            .arg(QChar(Branches[(cycleYear - 1) % 12]));
    }
    QString monthTitle(const Month& month) const
    {
        return isChinese() ? lunarMonthName(month.month, month.leap) : QStringLiteral("%1月").arg(month.month + 1);
    }
    QString dayTitle(int day) const
    {
        return isChinese() ? lunarDayName(day) : QStringLiteral("%1日").arg(day);
    }

    // What rebuild() last offered, to read a turn of the wheels back.
    QList<int> years;
    QList<Month> months;
};

DatePicker::DatePicker(QWidget* parent)
    : Control(parent)
    , calendar_(std::make_unique<Calendar>(QString::fromLatin1(GregorianCalendar)))
    , wheels_(new PickerView(this))
    , date_(Clock::now())
{
    setMinimumHeight(PickerView::RowHeight * 5);
    wheels_->didSelectRow = [this](int, int) { wheelTurned(); };
    rebuild();
}

DatePicker::~DatePicker() = default;

DatePickerMode DatePicker::datePickerMode() const
{
    return mode_;
}

void DatePicker::setDatePickerMode(DatePickerMode mode)
{
    mode_ = mode;
    rebuild();
}

QDateTime DatePicker::date() const
{
    return date_;
}

void DatePicker::setDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    date_ = clamped(date);
    rebuild();
}

std::optional<QDateTime> DatePicker::minimumDate() const
{
    return minimum_;
}

std::optional<QDateTime> DatePicker::maximumDate() const
{
    return maximum_;
}

void DatePicker::setMinimumDate(const std::optional<QDateTime>& date)
{
    minimum_ = date && date->isValid() ? date : std::nullopt;
    date_ = clamped(date_);
    rebuild();
}

void DatePicker::setMaximumDate(const std::optional<QDateTime>& date)
{
    maximum_ = date && date->isValid() ? date : std::nullopt;
    date_ = clamped(date_);
    rebuild();
}

QString DatePicker::calendarIdentifier() const
{
    return calendar_->identifier;
}

void DatePicker::setCalendar(const QString& identifier)
{
    calendar_ = std::make_unique<Calendar>(identifier);
    rebuild();
}

PickerView* DatePicker::wheels() const
{
    return wheels_;
}

QList<DatePicker::Column> DatePicker::columns() const
{
    switch (mode_) {
    case DatePickerMode::Time:
        return {Column::Hour, Column::Minute};
    case DatePickerMode::Date:
        return {Column::Year, Column::Month, Column::Day};
    case DatePickerMode::DateAndTime:
        break;
    }
    return {Column::Year, Column::Month, Column::Day, Column::Hour, Column::Minute};
}

int DatePicker::componentOf(Column column) const
{
    return int(columns().indexOf(column));
}

QDateTime DatePicker::clamped(const QDateTime& date) const
{
    QDateTime result = date;
    if (maximum_ && result > *maximum_)
        result = *maximum_;
    if (minimum_ && result < *minimum_)
        result = *minimum_;
    return result;
}

void DatePicker::rebuild()
{
    Calendar& c = *calendar_;
    const QDateTime first = minimum_ ? *minimum_ : QDateTime(DefaultFirstDay, QTime(0, 0));
    QDateTime last = maximum_ ? *maximum_ : QDateTime(DefaultLastDay, QTime(23, 59, 59));
    last = std::max(last, first);

    c.setTime(first);
    const int firstYear = c.get(UCAL_EXTENDED_YEAR);
    c.setTime(last);
    const int lastYear = c.get(UCAL_EXTENDED_YEAR);
    c.setTime(date_);
    const int year = c.get(UCAL_EXTENDED_YEAR);
    const Calendar::Month month{c.get(UCAL_MONTH), c.get(UCAL_IS_LEAP_MONTH) != 0};
    const int day = c.get(UCAL_DATE);
    const int hour = c.get(UCAL_HOUR_OF_DAY);
    const int minute = c.get(UCAL_MINUTE);

    c.years.clear();
    QStringList yearRows;
    for (int y = firstYear; y <= lastYear; ++y) {
        c.years.append(y);
        yearRows.append(c.yearTitle(y));
    }
    c.months = c.monthsOf(year);
    QStringList monthRows;
    int monthRow = 0;
    for (qsizetype i = 0; i < c.months.size(); ++i) {
        monthRows.append(c.monthTitle(c.months[i]));
        if (c.months[i].month == month.month && c.months[i].leap == month.leap)
            monthRow = int(i);
    }
    QStringList dayRows;
    const int days = c.daysIn(year, month);
    for (int d = 1; d <= days; ++d)
        dayRows.append(c.dayTitle(d));
    QStringList hourRows;
    for (int h = 0; h < 24; ++h)
        hourRows.append(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    QStringList minuteRows;
    for (int m = 0; m < 60; ++m)
        minuteRows.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));

    QList<QStringList> components;
    QList<int> rows;
    QList<int> weights;
    for (Column column : columns()) {
        switch (column) {
        case Column::Year:
            components.append(yearRows);
            rows.append(int(c.years.indexOf(year)));
            weights.append(c.isChinese() ? 3 : 2);
            break;
        case Column::Month:
            components.append(monthRows);
            rows.append(monthRow);
            weights.append(c.isChinese() ? 2 : 1);
            break;
        case Column::Day:
            components.append(dayRows);
            rows.append(day - 1);
            weights.append(1);
            break;
        case Column::Hour:
            components.append(hourRows);
            rows.append(hour);
            weights.append(1);
            break;
        case Column::Minute:
            components.append(minuteRows);
            rows.append(minute);
            weights.append(1);
            break;
        }
    }
    wheels_->setComponents(components);
    wheels_->setComponentWidths(weights);
    for (qsizetype i = 0; i < rows.size(); ++i)
        wheels_->selectRow(rows[i], int(i));
}

void DatePicker::wheelTurned()
{
    Calendar& c = *calendar_;
    c.setTime(date_);
    int year = c.get(UCAL_EXTENDED_YEAR);
    Calendar::Month month{c.get(UCAL_MONTH), c.get(UCAL_IS_LEAP_MONTH) != 0};
    int day = c.get(UCAL_DATE);
    int hour = c.get(UCAL_HOUR_OF_DAY);
    int minute = c.get(UCAL_MINUTE);
    const int second = c.get(UCAL_SECOND);
    const int millisecond = c.get(UCAL_MILLISECOND);
    // The year is read first: a month list belongs to one year.
    const QList<Column> shown = columns();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int row = wheels_->selectedRowInComponent(int(i));
        if (shown[i] == Column::Year)
            year = c.years.value(row, year);
    }
    const QList<Calendar::Month> months = c.monthsOf(year);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int row = wheels_->selectedRowInComponent(int(i));
        switch (shown[i]) {
        case Column::Year:
            break;
        case Column::Month:
            if (row >= 0 && row < c.months.size()) {
                const Calendar::Month chosen = c.months[row];
                // The same month in another year; a leap month that year lacks
                // becomes its ordinary month.
                month = Calendar::Month{chosen.month, false};
                for (const Calendar::Month& m : months) {
                    if (m.month == chosen.month && m.leap == chosen.leap)
                        month = m;
                }
            }
            break;
        case Column::Day:
            day = row + 1;
            break;
        case Column::Hour:
            hour = row;
            break;
        case Column::Minute:
            minute = row;
            break;
        }
    }
    day = std::min(day, c.daysIn(year, month));
    c.setMonthStart(year, month);
    c.cal->set(UCAL_DATE, day);
    c.cal->set(UCAL_HOUR_OF_DAY, hour);
    c.cal->set(UCAL_MINUTE, minute);
    c.cal->set(UCAL_SECOND, second);
    c.cal->set(UCAL_MILLISECOND, millisecond);
    date_ = clamped(c.time());
    rebuild();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void DatePicker::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    wheels_->setGeometry(rect());
}

} // namespace platform::ui
