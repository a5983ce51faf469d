#include "SaleFixture.h"

#include "platform/foundation/UserDefaults.h"
#include "sale/order/VQOrderNumberControl.h"
#include "sale/order/VQTabletNOManager.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <thread>

namespace salenumberstest {

QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

void setOption(const QString& key, const QString& value)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(value, key));
}

class OrderNumberTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        platform::Clock::setManual(at("2024-06-14 12:00"));
        VQOrderNumberControl::sharedInstance().initOrderNumber();
    }

    // A number last changed at `when` (null: never), as a launch finds it.
    static void lastChange(int number, const QString& when)
    {
        setOption(QStringLiteral("vq_last_sn_number"), QString::number(number));
        setOption(QStringLiteral("vq_last_sn_date"), when);
        VQOrderNumberControl::sharedInstance().initOrderNumber();
    }

    static QString option(const char* key) { return VQOptionDao::optionValueForKey(QString::fromLatin1(key)); }
};

TEST_F(OrderNumberTest, BusinessDayDecidesWhetherTheNumberStays)
{
    struct Case {
        const char* start; // business start time ("" = not set)
        const char* last;  // last change
        const char* now;
        int expected;      // 5 kept, 1 restarted
    };
    const Case cases[] = {
        {"06:00", "2024-06-13 22:30", "2024-06-14 05:30", 5}, // before the start: still yesterday's day
        {"06:00", "2024-06-13 22:30", "2024-06-14 06:10", 1},
        {"06:00", "2024-06-14 05:50", "2024-06-14 06:01", 1},
        {"06:00", "2024-06-14 06:00", "2024-06-14 23:59", 5},
        {"06:00", "2024-06-14 07:00", "2024-06-14 05:00", 1}, // a change in the clock's future
        {"06:00", "2024-06-12 22:00", "2024-06-14 05:00", 1}, // more than a day ago
        {"06:00", "2024-06-13 06:30", "2024-06-14 06:29", 1},
        {"", "2024-06-13 23:59", "2024-06-14 00:01", 1},
        {"00:00", "2024-06-14 00:00", "2024-06-14 23:59", 5},
        {"00:00", "not a date", "2024-06-14 12:00", 1},
    };
    for (const Case& c : cases) {
        VQOrderNumberControl::setBusinessStartTime(QString::fromLatin1(c.start));
        lastChange(5, QString::fromLatin1(c.last));
        platform::Clock::setManual(at(c.now));
        EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), c.expected) << c.start << " " << c.last << " " << c.now;
        if (c.expected == 1) {
            EXPECT_EQ(option("vq_last_sn_number"), QStringLiteral("1"));
            EXPECT_EQ(option("vq_last_sn_date"), QString::fromLatin1(c.now));
        }
    }
}

TEST_F(OrderNumberTest, NumbersCountFromOneAndSurviveARestart)
{
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), 1);
    EXPECT_EQ(option("vq_last_sn_date"), QStringLiteral("2024-06-14 12:00"));
    VQOrderNumberControl::incrOrderNumber();
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), 2);
    EXPECT_EQ(option("vq_last_sn_number"), QStringLiteral("2"));
    VQOrderNumberControl::incrOrderNumberByStep(3);

    restartWithTables();
    VQOrderNumberControl::sharedInstance().initOrderNumber();
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), 5);

    VQOrderNumberControl::clearOrderNumber();
    EXPECT_TRUE(option("vq_last_sn_number").isNull());
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), 1);
}

TEST_F(OrderNumberTest, SerialNumberSuffixes)
{
    struct Case {
        const char* prefix;
        int number;
        int suffix;
    };
    const Case cases[] = {
        {"", 7, 7}, {"", 12345, 1234}, {"8", 7, 8007}, {"8", 123, 8123}, {"8", 1234, 8123},
    };
    for (const Case& c : cases) {
        VQOrderNumberControl::setPrefixOrderSNSuffix(QString::fromLatin1(c.prefix));
        EXPECT_EQ(VQOrderNumberControl::getOrderNumberForOrderSNSuffix(c.number), c.suffix) << c.prefix << c.number;
    }
    VQOrderNumberControl::setPrefixOrderSNSuffix(QString());
    EXPECT_EQ(VQOrderNumberControl::getPrefixOrderSNSuffix(), QStringLiteral(""));
}

TEST_F(OrderNumberTest, AboveTheMaximumTheNumberStartsAgain)
{
    VQOrderNumberControl::setMaxOrderSNSuffix(QStringLiteral("50"));
    lastChange(51, QStringLiteral("2024-06-14 11:00"));
    EXPECT_EQ(VQOrderNumberControl::getOrderNumberForOrderSNSuffix(VQOrderNumberControl::getOrderNumber()), 51);
    EXPECT_EQ(option("vq_last_sn_number"), QStringLiteral("1"));
    VQOrderNumberControl::incrOrderNumber(); // the pay completion, after the save
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), 2);
    VQOrderNumberControl::setMaxOrderSNSuffix(QString());
    EXPECT_TRUE(VQOrderNumberControl::getMaxOrderSNSuffix().isNull());
}

TEST_F(OrderNumberTest, ConcurrentIncrementsAreNeverLost)
{
    const int before = VQOrderNumberControl::getOrderNumber();
    auto hundred = [] {
        for (int i = 0; i < 100; ++i)
            VQOrderNumberControl::incrOrderNumberByStep(1);
    };
    std::thread first(hundred);
    std::thread second(hundred);
    first.join();
    second.join();
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), before + 200);
    EXPECT_EQ(option("vq_last_sn_number"), QString::number(before + 200));
}

TEST_F(OrderNumberTest, AskingFromInsideADatabaseBlockStopsInsteadOfHanging)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(VQDatabase::inDatabase([](DBConnection&) { (void)VQOrderNumberControl::getOrderNumber(); }),
                 "getOrderNumber called inside a database block");
}

TEST_F(OrderNumberTest, TableCardCounterFoldsIntoTheRange)
{
    setOption(QStringLiteral("vq_display_tablet_no_setting"), QStringLiteral("1"));
    setOption(QStringLiteral("vq_tablet_no_min"), QStringLiteral("5"));
    setOption(QStringLiteral("vq_tablet_no_max"), QStringLiteral("7"));
    QList<int> marks;
    for (int counter = 1; counter <= 4; ++counter) {
        setOption(VQTabletNOManager::returnTableKey(), QString::number(counter));
        marks << VQOrderNumberControl::getMarkNo();
    }
    EXPECT_EQ(marks, (QList<int>{5, 6, 7, 5}));

    // A minimum above the maximum (a broken setting) must not divide by zero.
    setOption(QStringLiteral("vq_tablet_no_min"), QStringLiteral("8"));
    EXPECT_EQ(VQOrderNumberControl::getMarkNo(), 4);

    setOption(QStringLiteral("vq_display_tablet_no_setting"), QStringLiteral("0"));
    EXPECT_EQ(VQOrderNumberControl::getMarkNo(), 4);
}

using TableCardTest = OrderNumberTest;

TEST_F(TableCardTest, TodaysCounter)
{
    const QString key = VQTabletNOManager::returnTableKey();
    EXPECT_EQ(key, QStringLiteral("2024-06-14_table_no_key"));
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), 1);
    VQTabletNOManager::todayTableNoPlus();
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), 2);

    for (const char* broken : {"0", "-3", "x"}) {
        setOption(key, QString::fromLatin1(broken));
        EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), 1) << broken;
    }
    VQTabletNOManager::todayTableNoPlus();
    EXPECT_EQ(option("2024-06-14_table_no_key"), QStringLiteral("2"));
    VQTabletNOManager::resetTableNo();
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), 1);
}

TEST_F(TableCardTest, Proposals)
{
    const QString key = VQTabletNOManager::returnTableKey();

    // Range on: the folded counter.
    setOption(QStringLiteral("vq_display_tablet_no_setting"), QStringLiteral("1"));
    setOption(key, QStringLiteral("10000"));
    EXPECT_EQ(VQTabletNOManager::cashierTabletNO(), QStringLiteral("1"));

    // Range off, tail of the serial number (the default): the counter's suffix.
    setOption(QStringLiteral("vq_display_tablet_no_setting"), QStringLiteral("0"));
    setOption(key, QStringLiteral("7"));
    EXPECT_EQ(VQTabletNOManager::cashierTabletNO(), QStringLiteral("0007"));
    VQOrderNumberControl::setPrefixOrderSNSuffix(QStringLiteral("8"));
    EXPECT_EQ(VQTabletNOManager::cashierTabletNO(), QStringLiteral("8007"));
    VQOrderNumberControl::setPrefixOrderSNSuffix(QString());

    setOption(QStringLiteral("DefaultTabletNOIsTailSN"), QStringLiteral("0"));
    setOption(key, QStringLiteral("12"));
    EXPECT_EQ(VQTabletNOManager::cashierTabletNO(), QStringLiteral("12"));

    // From the daily order number.
    lastChange(35, QStringLiteral("2024-06-14 11:00"));
    EXPECT_EQ(VQTabletNOManager::tabletNO(), QStringLiteral("35"));
    setOption(QStringLiteral("DefaultTabletNOIsTailSN"), QStringLiteral("1"));
    EXPECT_EQ(VQTabletNOManager::tabletNO(), QStringLiteral("0035"));
}

TEST_F(TableCardTest, NewYearsWeekStartsItsOwnCounter)
{
    // 2024-12-30 lies in the first week of 2025: the key still names 2024.
    platform::Clock::setManual(at("2024-12-29 20:00"));
    setOption(VQTabletNOManager::returnTableKey(), QStringLiteral("40"));
    platform::Clock::setManual(at("2024-12-30 09:00"));
    EXPECT_EQ(VQTabletNOManager::returnTableKey(), QStringLiteral("2024-12-30_table_no_key"));
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), 1);
    VQTabletNOManager::todayTableNoPlus();
    EXPECT_EQ(option("2024-12-30_table_no_key"), QStringLiteral("2"));
}

} // namespace salenumberstest
