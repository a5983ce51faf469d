#include "PickersTestSupport.h"
#include "platform/uikit/DatePicker.h"
#include "platform/uikit/PickerView.h"
#include "ui/pickers/KTSelectDatePicker.h"
#include "ui/pickers/KTSelectPickerView.h"
#include "ui/pickers/MHDatePicker.h"
#include "ui/pickers/MHSelectPickerView.h"

#include <QPointer>
#include <QPushButton>
#include <QStringList>

using platform::ui::DatePicker;

namespace pickerstest {

class DatePopupTest : public KeyWindowTest {
protected:
    MHDatePicker* open()
    {
        auto* popup = new MHDatePicker(window.width(), window.height());
        popup->didFinishSelectedDate([this](const QDateTime& date) {
            log << QStringLiteral("select");
            chosen = date;
        });
        popup->setCancelBlock([this] { log << QStringLiteral("closed"); });
        return popup;
    }
    static DatePicker* wheel(MHDatePicker* popup) { return popup->pickerView->datePicker; }
    static void turnColumn(MHDatePicker* popup, DatePicker::Column column, int steps)
    {
        turn(wheel(popup)->wheels(), wheel(popup)->componentOf(column), steps);
    }

    QStringList log;
    QDateTime chosen;
};

TEST_F(DatePopupTest, ShowsOverTheWindowAndConfirmReportsBeforeTheSheetLeavesAndThenCloses)
{
    QPointer<MHDatePicker> popup = open();
    EXPECT_EQ(popup->parentWidget(), &window);
    EXPECT_EQ(popup->geometry(), window.rect());
    advance(0.2);
    EXPECT_DOUBLE_EQ(popup->bgAlpha(), 0.2);
    EXPECT_EQ(popup->pickerView->geometry(), QRect(0, 768 - 230, 1024, 230));

    QTest::mouseClick(popup->pickerView->confirmBtn, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{QStringLiteral("select")});
    EXPECT_EQ(chosen, start()); // untouched: the creation time, seconds and all

    advance(0.1); // half-way down: not closed yet
    EXPECT_EQ(log.size(), 1);
    EXPECT_GT(popup->pickerView->y(), 768 - 230);
    advance(0.1);
    EXPECT_EQ(log, (QStringList{QStringLiteral("select"), QStringLiteral("closed")}));
    testsupport::processEvents();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(DatePopupTest, CancelAndATapOnTheVeilOnlyClose)
{
    for (bool veil : {false, true}) {
        SCOPED_TRACE(veil ? "veil" : "cancel");
        log.clear();
        QPointer<MHDatePicker> popup = open();
        advance(0.2);
        if (veil)
            QTest::mouseClick(popup->bgButton, Qt::LeftButton, {}, QPoint(500, 100));
        else
            QTest::mouseClick(popup->pickerView->cancleBtn, Qt::LeftButton);
        // A second tap while the sheet leaves changes nothing.
        if (popup && popup->bgButton)
            QTest::mouseClick(popup->bgButton, Qt::LeftButton, {}, QPoint(500, 100));
        advance(0.2);
        testsupport::processEvents();
        EXPECT_EQ(log, QStringList{QStringLiteral("closed")});
        EXPECT_TRUE(popup.isNull());
    }
}

TEST_F(DatePopupTest, WithoutBeforeTimeNothingEarlierThanCreationCanBeChosen)
{
    MHDatePicker* popup = open();
    popup->setIsBeforeTime(false);
    turnColumn(popup, DatePicker::Column::Month, -1); // to February: before creation
    EXPECT_EQ(wheel(popup)->date(), start());
    turnColumn(popup, DatePicker::Column::Day, 2);
    QTest::mouseClick(popup->pickerView->confirmBtn, Qt::LeftButton);
    EXPECT_EQ(chosen, QDateTime(QDate(2024, 3, 3), QTime(9, 0, 30)));
}

TEST_F(DatePopupTest, BeforeTimeOpensTheWheelsBackTo1970)
{
    MHDatePicker* popup = open();
    popup->setIsBeforeTime(true);
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC).toLocalTime();
    EXPECT_EQ(wheel(popup)->minimumDate(), epoch);
    turnColumn(popup, DatePicker::Column::Year, -(2024 - epoch.date().year()));
    turnColumn(popup, DatePicker::Column::Year, -1); // no earlier year on the wheel
    QTest::mouseClick(popup->pickerView->confirmBtn, Qt::LeftButton);
    EXPECT_EQ(chosen.date().year(), epoch.date().year());
    EXPECT_GE(chosen, epoch);
}

TEST_F(DatePopupTest, TheLaterOfBeforeTimeAndMinimumSetsTheFloor)
{
    const QDateTime fixed(QDate(1900, 1, 1), QTime(0, 0));
    MHDatePicker* first = open();
    first->setMinSelectDate(fixed);
    first->setIsBeforeTime(true);
    EXPECT_EQ(wheel(first)->minimumDate(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));

    MHDatePicker* second = open();
    second->setIsBeforeTime(true);
    second->setMinSelectDate(fixed);
    second->setMinSelectDate(QDateTime()); // none changes nothing
    EXPECT_EQ(wheel(second)->minimumDate(), fixed);
}

TEST_F(DatePopupTest, MaximumOfNowStopsTheWheelAtToday)
{
    MHDatePicker* popup = open();
    popup->setIsBeforeTime(true);
    popup->setDatePickerMode(1);
    popup->setMaxSelectDate(start());
    EXPECT_EQ(wheel(popup)->columns(),
              (QList<DatePicker::Column>{DatePicker::Column::Year, DatePicker::Column::Month, DatePicker::Column::Day}));
    turnColumn(popup, DatePicker::Column::Day, 5);
    EXPECT_EQ(wheel(popup)->date(), start());
    turnColumn(popup, DatePicker::Column::Month, -1); // earlier is allowed
    EXPECT_EQ(wheel(popup)->date().date(), QDate(2024, 2, 1));
}

TEST_F(DatePopupTest, SelectDateOfNoneReportsNoneUntilTheWheelTurns)
{
    MHDatePicker* popup = open();
    popup->setSelectDate(QDateTime());
    QTest::mouseClick(popup->pickerView->confirmBtn, Qt::LeftButton);
    EXPECT_FALSE(chosen.isValid());
    EXPECT_EQ(log, QStringList{QStringLiteral("select")});
}

TEST_F(DatePopupTest, ChineseCalendarShowsLunarWheelsAndTurnsByLunarDays)
{
    MHDatePicker* popup = open();
    popup->setIsBeforeTime(true);
    popup->setDatePickerMode(1);
    popup->setCalendar(QString::fromLatin1(DatePicker::ChineseCalendar));
    popup->setSelectDate(QDateTime(QDate(2024, 2, 10), QTime(12, 0))); // lunar new year 甲辰
    DatePicker* picker = wheel(popup);
    platform::ui::PickerView* wheels = picker->wheels();
    auto shown = [&](DatePicker::Column column) {
        const int c = picker->componentOf(column);
        return wheels->titleForRow(wheels->selectedRowInComponent(c), c);
    };
    EXPECT_TRUE(shown(DatePicker::Column::Year).contains(QStringLiteral("甲辰")));
    EXPECT_EQ(shown(DatePicker::Column::Month), QStringLiteral("正月"));
    EXPECT_EQ(shown(DatePicker::Column::Day), QStringLiteral("初一"));

    turnColumn(popup, DatePicker::Column::Day, 1);
    EXPECT_EQ(picker->date(), QDateTime(QDate(2024, 2, 11), QTime(12, 0)));
    turnColumn(popup, DatePicker::Column::Month, 1); // 二月初二
    EXPECT_EQ(picker->date().date(), QDate(2024, 3, 11));

    // 2023 has a leap second month: it shows on the wheel.
    popup->setSelectDate(QDateTime(QDate(2023, 4, 1), QTime(12, 0)));
    const int months = picker->componentOf(DatePicker::Column::Month);
    QStringList titles;
    for (int r = 0; r < wheels->numberOfRowsInComponent(months); ++r)
        titles << wheels->titleForRow(r, months);
    EXPECT_EQ(titles.size(), 13);
    EXPECT_TRUE(titles.contains(QStringLiteral("闰二月")));
}

} // namespace pickerstest

namespace pickerstest {

TEST_F(KeyWindowTest, ReusableSheetShowsAgainAndAgainAtItsHeightAndItsVeilIgnoresTaps)
{
    window.resize(1024, 600);
    testsupport::processEvents();
    KTSelectDatePicker picker;
    QList<QDateTime> chosen;
    int closes = 0;
    picker.didFinishSelectedDate([&](const QDateTime& date) { chosen << date; });
    picker.setCancelBlock([&] { ++closes; });
    EXPECT_FALSE(picker.pickerView->isVisible()); // made hidden
    EXPECT_EQ(picker.sheetHeight(), 210);          // 35 % of 600

    for (int round = 0; round < 2; ++round) {
        picker.pushDatePicker();
        advance(0.2);
        EXPECT_EQ(picker.pickerView->geometry(), QRect(0, 600 - 210, 1024, 210));
        EXPECT_DOUBLE_EQ(picker.bgAlpha(), 0.2);
        QTest::mouseClick(picker.bgButton, Qt::LeftButton, {}, QPoint(300, 100));
        advance(0.2);
        EXPECT_TRUE(picker.pickerView->isVisible()); // the veil has no action
        QTest::mouseClick(picker.pickerView->confirmBtn, Qt::LeftButton);
        advance(0.2);
        EXPECT_FALSE(picker.pickerView->isVisible());
        EXPECT_TRUE(picker.dismissStatus);
    }
    EXPECT_EQ(chosen, (QList<QDateTime>{start(), start()}));
    EXPECT_EQ(closes, 2);

    window.resize(1024, 900); // 35 % would be 315: kept at 230
    picker.setMaximumDate(start());
    picker.setMaximumDate(std::nullopt); // none removes the limit
    EXPECT_FALSE(picker.pickerView->datePicker->maximumDate().has_value());
    picker.pushDatePicker();
    advance(0.2);
    EXPECT_EQ(picker.pickerView->geometry(), QRect(0, 900 - 230, 1024, 230));
}

} // namespace pickerstest
