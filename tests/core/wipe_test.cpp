#include "CoreFixture.h"

#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQOptionDao.h"
#include "account/VQNTradeVersionControl.h"
#include "platform/foundation/UserDefaults.h"
#include "support/EventLoop.h"

#include <QMap>
#include <QSet>

#include <string>

namespace wipetest {

// The tables of a full database that the wipe leaves alone on purpose, each
// with its reason. Any other table a wipe at log-off leaves with rows was left
// out of the step lists by mistake.
const QMap<QString, QString> kKeptOnPurpose = {
    {QStringLiteral("sqlite_sequence"),
     QStringLiteral("SQLite's own record of the largest AUTOINCREMENT key of each table: ids go on rising after a "
                    "wipe, so nothing made later takes the id of a wiped row")},
    {QStringLiteral("validate_online_payment"),
     QStringLiteral("online payments still to be confirmed with their provider: no wipe step names the table, so a "
                    "payment taken before a log-off is still checked after it")},
};
// A table of the test's own that no step names: such tables keep their rows.
const QString kStranger = QStringLiteral("local_note");
// Left out of the database: a table that does not exist yet (before the first
// data download) must not stop the wipe.
const QStringList kMissing = {QStringLiteral("guider"), QStringLiteral("VQSchemeCommission"),
                              QStringLiteral("jd_pos_record")};

QStringList allStepTables()
{
    return localdatawipe::tablesOf(localdatawipe::downloadedDataSteps())
        + localdatawipe::tablesOf(localdatawipe::logoffSteps());
}

class WipeTest : public CoreTest {
protected:
    // A database with every table the system creates and every table a wipe
    // step names, one row in each.
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        const QStringList named = allStepTables() << kStranger;
        ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            localschema::createTables(db);
            for (const QString& table : named) {
                if (kMissing.contains(table) || db.tableExists(table))
                    continue;
                ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `%1` (`id` integer)").arg(table)))
                    << qPrintable(table);
            }
            for (const QString& table : tablesOf(db)) {
                if (table.startsWith(QLatin1String("sqlite_")))
                    continue;
                ASSERT_TRUE(db.executeUpdate(insertOneRow(db, table))) << qPrintable(table);
            }
        }));
        ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_kept")));
        ASSERT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")), QStringLiteral("1")); // cache loaded
        platform::UserDefaults::standard().set(QStringLiteral("version"), 8);
        all = tables();
        ASSERT_TRUE(all.contains(QStringLiteral("user_option_ext"))); // made by its owner's creation
    }

    // One row of defaults; a NOT NULL column without a default gets the empty text.
    static QString insertOneRow(DBConnection& db, const QString& table)
    {
        QStringList required;
        // The name comes from sqlite_master.
        auto rs = db.executeQuery(QStringLiteral("pragma table_info(`%1`)").arg(table));
        while (rs && rs->next()) {
            if (rs->intForColumn(QStringLiteral("notnull")) == 1 && rs->columnIsNull(QStringLiteral("dflt_value"))
                && rs->intForColumn(QStringLiteral("pk")) == 0)
                required << QStringLiteral("`%1`").arg(rs->stringForColumn(QStringLiteral("name")));
        }
        if (required.isEmpty())
            return QStringLiteral("insert into `%1` default values").arg(table);
        return QStringLiteral("insert into `%1` (%2) values (%3)")
            .arg(table, required.join(QLatin1Char(',')),
                 QStringList(required.size(), QStringLiteral("''")).join(QLatin1Char(',')));
    }

    static QStringList tablesOf(DBConnection& db)
    {
        QStringList names;
        auto rs = db.executeQuery(QStringLiteral("select `name` from `sqlite_master` where `type` = 'table'"));
        while (rs && rs->next())
            names << rs->stringForColumn(QStringLiteral("name"));
        names.sort();
        return names;
    }

    static QStringList tables()
    {
        QStringList names;
        VQDatabase::inDatabase([&](DBConnection& db) { names = tablesOf(db); });
        return names;
    }

    // Joined with spaces, so that a failure names the tables.
    static std::string tablesWithRows()
    {
        QStringList names;
        VQDatabase::inDatabase([&](DBConnection& db) {
            for (const QString& table : tablesOf(db)) {
                if (db.intForQuery(QStringLiteral("select count(*) from `%1`").arg(table)).value_or(0) > 0)
                    names << table;
            }
        });
        return names.join(QLatin1Char(' ')).toStdString();
    }

    QStringList all;
};

TEST_F(WipeTest, StepListsKeepTheirOrderAndEveryStepIsRegisteredWithItsTablesOnce)
{
    const auto downloaded = localdatawipe::downloadedDataSteps();
    const auto logoff = localdatawipe::logoffSteps();
    ASSERT_EQ(downloaded.size(), 93u);
    ASSERT_EQ(logoff.size(), 65u);
    EXPECT_EQ(localdatawipe::ownerOf(downloaded.front()), QStringLiteral("VQGuiderDao"));
    EXPECT_EQ(localdatawipe::ownerOf(downloaded[13]), QStringLiteral("VQUserOptionDao"));
    EXPECT_EQ(localdatawipe::ownerOf(downloaded.back()), QStringLiteral("VQUserTicketTagGroupDao"));
    EXPECT_EQ(localdatawipe::ownerOf(logoff.front()), QStringLiteral("VQProductOrderRequestDao"));
    EXPECT_EQ(localdatawipe::ownerOf(logoff[23]), QStringLiteral("VQOptionDao"));
    EXPECT_EQ(localdatawipe::ownerOf(logoff.back()), QStringLiteral("VQPromotionCouponUseDao"));

    // By its owner or, until the owner lands, by the wipe itself.
    for (const auto group : {downloaded, logoff}) {
        for (const LocalDataWipeStep step : group)
            EXPECT_TRUE(localdatawipe::isRegistered(step)) << qPrintable(localdatawipe::ownerOf(step));
    }
    EXPECT_EQ(localdatawipe::tablesOf(LocalDataWipeStep::VQUserOptionDao), QStringList{"user_option"});
    EXPECT_TRUE(localdatawipe::tablesOf(LocalDataWipeStep::VQNTradeVersionControl).isEmpty());

    QSet<QString> seen;
    for (const QString& table : allStepTables()) {
        EXPECT_FALSE(seen.contains(table)) << qPrintable(table);
        seen.insert(table);
    }
    // Paired tables go in the order the owner deletes them.
    const QStringList first = localdatawipe::tablesOf(downloaded);
    const QStringList second = localdatawipe::tablesOf(logoff);
    EXPECT_EQ(first.indexOf(QStringLiteral("restaurant_area")) + 1, first.indexOf(QStringLiteral("restaurant_table")));
    EXPECT_EQ(second.indexOf(QStringLiteral("hang_item")) + 1, second.indexOf(QStringLiteral("hang_order")));
    EXPECT_EQ(second.indexOf(QStringLiteral("booking")) + 1, second.indexOf(QStringLiteral("booking_item")));
}

TEST_F(WipeTest, LogOffEmptiesEveryTableButThoseKeptOnPurposeResetsTheEditionAndReloadsOptions)
{
    ASSERT_NE(tablesWithRows().find("sqlite_sequence"), std::string::npos);
    ASSERT_TRUE(VQDBManager::deleteAllTablesWithLogoff(true));

    QStringList kept;
    for (const QString& table : kKeptOnPurpose.keys()) {
        if (all.contains(table)) // a table only this program's classes create
            kept << table;
    }
    kept << kStranger;
    kept.sort();
    EXPECT_EQ(tablesWithRows(), kept.join(QLatin1Char(' ')).toStdString());

    // The cache was dropped, not emptied: a row written behind its back is
    // seen by the next read.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `option` (`key`,`value`) values ('vq_new','y')")));
    });
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_new")), QStringLiteral("y"));
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")).isNull());

    EXPECT_TRUE(testsupport::waitUntil([] { return !platform::UserDefaults::standard().contains(QStringLiteral("version")); }));
    EXPECT_EQ(VQNTradeVersionControl::version(), VQNTradeVersionControl::kNoVersionType);
}

TEST_F(WipeTest, BeforeAFullDownloadOnlyTheDownloadedDataIsEmptied)
{
    ASSERT_TRUE(VQDBManager::deleteAllTablesWithLogoff(false));

    QStringList kept = all;
    for (const QString& table : localdatawipe::tablesOf(localdatawipe::downloadedDataSteps()))
        kept.removeAll(table);
    EXPECT_EQ(tablesWithRows(), kept.join(QLatin1Char(' ')).toStdString());
    for (const char* table : {"order", "item", "hang_order", "option", "sync", "user"})
        EXPECT_TRUE(kept.contains(QLatin1String(table))) << table;
    EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("vq_kept")), QStringLiteral("1"));
    EXPECT_EQ(platform::UserDefaults::standard().integer(QStringLiteral("version")), 8);
}

} // namespace wipetest
