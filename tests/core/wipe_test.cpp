#include "CoreFixture.h"

#include "core/LocalDataWipe.h"
#include "core/VQOptionDao.h"
#include "core/neighbours/VQNTradeVersionControl.h"
#include "platform/foundation/UserDefaults.h"
#include "support/EventLoop.h"

#include <QSet>

namespace wipetest {

// What only a log-off may empty: the device's own orders, parked orders,
// queued requests, options and sync records.
const QStringList kKeptByDownloadWipe = {
    QStringLiteral("order"),      QStringLiteral("item"),         QStringLiteral("hang_order"),
    QStringLiteral("hang_item"),  QStringLiteral("place_order"),  QStringLiteral("product_order_request"),
    QStringLiteral("option"),     QStringLiteral("sync"),         QStringLiteral("booking_item"),
    QStringLiteral("user"),       QStringLiteral("driveUniKey"),
};
// Downloaded data: emptied by both forms.
const QStringList kDownloaded = {
    QStringLiteral("product"),          QStringLiteral("cashier"),     QStringLiteral("user_option"),
    QStringLiteral("user_option_ext"),  QStringLiteral("user_config"), QStringLiteral("restaurant_table"),
    QStringLiteral("VQPurchasingLabelOption"),
};
// Created by neither: a wipe must not reach them, and missing ones must not stop it.
const QString kOther = QStringLiteral("keep_me");
const QStringList kMissing = {QStringLiteral("guider"), QStringLiteral("VQSchemeCommission"),
                              QStringLiteral("jd_pos_record")};

class WipeTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        QStringList tables = localdatawipe::tablesOf(localdatawipe::downloadedDataSteps())
            + localdatawipe::tablesOf(localdatawipe::logoffSteps());
        tables << kOther;
        ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
            for (const QString& table : tables) {
                if (kMissing.contains(table) || table == QLatin1String("option"))
                    continue;
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `%1` (`id` integer)").arg(table))) << qPrintable(table);
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `%1` values (1)").arg(table)));
            }
        }));
        ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_kept")));
        ASSERT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")), QStringLiteral("1")); // cache loaded
        platform::UserDefaults::standard().set(QStringLiteral("version"), 8);
    }

    static int rows(const QString& table)
    {
        int count = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            count = static_cast<int>(db.intForQuery(QStringLiteral("select count(*) from `%1`").arg(table)).value_or(-1));
        });
        return count;
    }
};

TEST_F(WipeTest, StepListsHoldEachTableOnceInTheirGroup)
{
    EXPECT_EQ(localdatawipe::downloadedDataSteps().size(), 91u);
    EXPECT_EQ(localdatawipe::logoffSteps().size(), 64u);
    const QStringList first = localdatawipe::tablesOf(localdatawipe::downloadedDataSteps());
    const QStringList second = localdatawipe::tablesOf(localdatawipe::logoffSteps());
    QSet<QString> seen;
    for (const QString& table : first + second) {
        EXPECT_FALSE(seen.contains(table)) << qPrintable(table);
        seen.insert(table);
    }
    for (const QString& table : kDownloaded)
        EXPECT_TRUE(first.contains(table)) << qPrintable(table);
    for (const QString& table : kKeptByDownloadWipe)
        EXPECT_TRUE(second.contains(table)) << qPrintable(table);
    // Paired tables go in the order the owner deletes them.
    EXPECT_EQ(first.indexOf(QStringLiteral("restaurant_area")) + 1, first.indexOf(QStringLiteral("restaurant_table")));
    EXPECT_EQ(second.indexOf(QStringLiteral("hang_item")) + 1, second.indexOf(QStringLiteral("hang_order")));
    EXPECT_EQ(second.indexOf(QStringLiteral("booking")) + 1, second.indexOf(QStringLiteral("booking_item")));
}

TEST_F(WipeTest, BeforeAFullDownloadOnlyDownloadedTablesAreEmptied)
{
    ASSERT_TRUE(VQDBManager::deleteAllTablesWithLogoff(false));

    for (const QString& table : localdatawipe::tablesOf(localdatawipe::downloadedDataSteps())) {
        if (kMissing.contains(table))
            continue;
        EXPECT_EQ(rows(table), 0) << qPrintable(table);
    }
    for (const QString& table : localdatawipe::tablesOf(localdatawipe::logoffSteps())) {
        if (kMissing.contains(table) || table == QLatin1String("option"))
            continue;
        EXPECT_EQ(rows(table), 1) << qPrintable(table);
    }
    EXPECT_EQ(rows(kOther), 1);
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")), QStringLiteral("1"));
    EXPECT_EQ(platform::UserDefaults::standard().integer(QStringLiteral("version")), 8);
}

TEST_F(WipeTest, LogOffEmptiesBothGroupsResetsTheEditionAndReloadsOptions)
{
    ASSERT_TRUE(VQDBManager::deleteAllTablesWithLogoff(true));

    const QStringList tables = localdatawipe::tablesOf(localdatawipe::downloadedDataSteps())
        + localdatawipe::tablesOf(localdatawipe::logoffSteps());
    for (const QString& table : tables) {
        if (kMissing.contains(table))
            continue;
        EXPECT_EQ(rows(table), 0) << qPrintable(table);
    }
    EXPECT_EQ(rows(kOther), 1);

    // The cache was dropped, not emptied: a row written behind its back is
    // seen by the next read.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `option` (`key`,`value`) values ('vq_new','y')")));
    });
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_new")), QStringLiteral("y"));
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")).isNull());

    EXPECT_TRUE(testsupport::waitUntil([] { return !platform::UserDefaults::standard().contains(QStringLiteral("version")); }));
    EXPECT_EQ(VQNTradeVersionControl::currentVersionType(), VQNTradeVersionControl::kNoVersionType);
}

} // namespace wipetest
