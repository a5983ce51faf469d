#include "PickersTestSupport.h"
#include "core/screens/VQViewManager.h"
#include "ui/forms/VQNBeginDateAndEndDateModel.h"
#include "ui/pickers/VQNTitleAndDateCell.h"

#include <QAbstractButton>
#include <memory>

namespace datecelltest {

QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A row whose owner answers every tap with the next value of `answer`.
class TitleAndDateCellTest : public pickerstest::KeyWindowTest {
protected:
    void SetUp() override
    {
        KeyWindowTest::SetUp();
        cell.reset(VQViewManager::loadViewOfClass<VQNTitleAndDateCell>());
        const auto owner = [this](const QString& name) {
            return [this, name](const QDateTime& current, const VQNTitleAndDateCell::Completion& done) {
                handed << name + QLatin1Char(' ') + current.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                done(answer);
            };
        };
        cell->tapDateButtonBlock = owner(QStringLiteral("day"));
        cell->tapBeginTimeButtonBlock = owner(QStringLiteral("begin"));
        cell->tapEndTimeButtonBlock = owner(QStringLiteral("end"));
        cell->show();
        datum = std::make_shared<VQNBeginDateAndEndDateModel>();
        datum->customTitle = QStringLiteral("预约时间");
        datum->beginDate = at(QStringLiteral("2024-05-01 10:00:00"));
        datum->endDate = at(QStringLiteral("2024-05-01 11:30:00"));
        datum->setControlEditable(true);
    }
    QStringList texts() const
    {
        return {cell->dateButton->text(), cell->startTimeButton->text(), cell->endTimeButton->text()};
    }

    std::unique_ptr<VQNTitleAndDateCell> cell;
    std::shared_ptr<VQNBeginDateAndEndDateModel> datum;
    QDateTime answer;
    QStringList handed;
};

TEST_F(TitleAndDateCellTest, ADayChoiceMovesBothTimesAndATimeChoiceChangesOnlyItsDate)
{
    cell->configureCellWithModel(datum);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("2024-05-01"), QStringLiteral("10:00:00"), QStringLiteral("11:30:00")}));

    answer = at(QStringLiteral("2024-05-03 18:45:12")); // only its day counts
    QTest::mouseClick(cell->dateButton, Qt::LeftButton);
    EXPECT_EQ(datum->beginDate, at(QStringLiteral("2024-05-03 10:00:00")));
    EXPECT_EQ(datum->endDate, at(QStringLiteral("2024-05-03 11:30:00")));
    EXPECT_EQ(cell->dateButton->text(), QStringLiteral("2024-05-03"));

    answer = at(QStringLiteral("1999-01-01 09:15:30")); // only its time of day counts
    QTest::mouseClick(cell->startTimeButton, Qt::LeftButton);
    EXPECT_EQ(datum->beginDate, at(QStringLiteral("2024-05-03 09:15:30")));
    EXPECT_EQ(datum->endDate, at(QStringLiteral("2024-05-03 11:30:00")));

    answer = at(QStringLiteral("1999-01-01 12:00:00"));
    QTest::mouseClick(cell->endTimeButton, Qt::LeftButton);
    EXPECT_EQ(datum->beginDate, at(QStringLiteral("2024-05-03 09:15:30")));
    EXPECT_EQ(datum->endDate, at(QStringLiteral("2024-05-03 12:00:00")));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("2024-05-03"), QStringLiteral("09:15:30"), QStringLiteral("12:00:00")}));

    // Each owner is handed the begin date-time, the end-time one too.
    EXPECT_EQ(handed, (QStringList{QStringLiteral("day 2024-05-01 10:00:00"), QStringLiteral("begin 2024-05-03 10:00:00"),
                                   QStringLiteral("end 2024-05-03 09:15:30")}));
}

TEST_F(TitleAndDateCellTest, AMissingDateTakesThePresentOneAndOnlyNoDatesGetNow)
{
    struct Case {
        QDateTime begin, end, expectedBegin, expectedEnd;
    };
    const QDateTime b = at(QStringLiteral("2024-05-01 10:00:00"));
    const QDateTime e = at(QStringLiteral("2024-05-01 11:30:00"));
    const QDateTime now = platform::Clock::now();
    for (const Case& c : {Case{b, {}, b, b}, Case{{}, e, e, e}, Case{{}, {}, now, now}}) {
        datum->beginDate = c.begin;
        datum->endDate = c.end;
        cell->configureCellWithModel(datum);
        EXPECT_EQ(datum->beginDate, c.expectedBegin);
        EXPECT_EQ(datum->endDate, c.expectedEnd);
    }
}

TEST_F(TitleAndDateCellTest, NotEditableLeavesTheButtonsDeadAndNothingChosenChangesNothing)
{
    datum->setControlEditable(false);
    cell->configureCellWithModel(datum);
    for (QAbstractButton* button : {cell->dateButton.data(), cell->startTimeButton.data(), cell->endTimeButton.data()})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(handed.isEmpty());

    datum->setControlEditable(true);
    cell->configureCellWithModel(datum);
    answer = QDateTime();
    QTest::mouseClick(cell->dateButton, Qt::LeftButton);
    EXPECT_EQ(datum->beginDate, at(QStringLiteral("2024-05-01 10:00:00")));
    EXPECT_EQ(cell->dateButton->text(), QStringLiteral("2024-05-01"));
}

TEST_F(TitleAndDateCellTest, ALateChoiceGoesIntoTheTappedDatumNotTheRowsNextOne)
{
    cell->configureCellWithModel(datum);
    VQNTitleAndDateCell::Completion later;
    cell->tapDateButtonBlock = [&](const QDateTime&, VQNTitleAndDateCell::Completion done) { later = std::move(done); };
    QTest::mouseClick(cell->dateButton, Qt::LeftButton);

    auto other = std::make_shared<VQNBeginDateAndEndDateModel>();
    other->beginDate = other->endDate = at(QStringLiteral("2024-06-01 08:00:00"));
    cell->configureCellWithModel(other); // the row is reused meanwhile
    later(at(QStringLiteral("2024-05-09 00:00:00")));
    EXPECT_EQ(datum->beginDate, at(QStringLiteral("2024-05-09 10:00:00")));
    EXPECT_EQ(other->beginDate, at(QStringLiteral("2024-06-01 08:00:00")));
    EXPECT_EQ(cell->dateButton->text(), QStringLiteral("2024-06-01"));
}

} // namespace datecelltest
