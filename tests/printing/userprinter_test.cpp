#include "PrintingFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabase.h"
#include "printing/VQUserPrinter.h"
#include "printing/VQUserPrinterDao.h"
#include "sync/VQSyncTool.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace userprinter_test {

class UserPrinterTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQUserPrinterDao::createTableWithDB(db)); });
    }

    // A row as the data synchronisation writes it: no address.
    static void insertSynced(DBConnection& db, const char* uid, const QString& name, const QVariant& printType)
    {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `user_printer` (`uid`,`name`,`printType`) values (?,?,?)"),
                                     QVariantList{QString::fromLatin1(uid), name, printType}));
    }

    static bool updateIP(std::int64_t uid, const QString& ip)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = VQUserPrinterDao::updateIPString(uid, ip, db); });
        return ok;
    }
};

TEST_F(UserPrinterTest, EqualRowsComeBackOnceAndAddressesGoToEveryRowOfTheUid)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        insertSynced(db, "9007199254740993", QStringLiteral("热菜"), QVariant()); // NULL print type
        insertSynced(db, "9007199254740993", QStringLiteral("热菜"), QVariant());
    });
    auto printers = VQUserPrinterDao::findAll();
    ASSERT_EQ(printers.size(), 1);
    EXPECT_EQ(printers[0]->uid, 9007199254740993LL); // no digit lost through a double
    EXPECT_EQ(printers[0]->printType, 0);
    EXPECT_TRUE(printers[0]->ipString.isEmpty());

    ASSERT_TRUE(updateIP(9007199254740993LL, QStringLiteral("192.168.1.50")));
    printers = VQUserPrinterDao::findAll();
    ASSERT_EQ(printers.size(), 1); // both rows changed, so they still agree
    EXPECT_EQ(printers[0]->ipString, QStringLiteral("192.168.1.50"));

    ASSERT_TRUE(updateIP(9007199254740993LL, QString()));
    EXPECT_EQ(VQUserPrinterDao::findByUid(9007199254740993LL)->ipString, QStringLiteral(""));
    EXPECT_TRUE(updateIP(42, QStringLiteral("10.0.0.1"))); // no row: still ran
    EXPECT_EQ(VQUserPrinterDao::findByUid(42), nullptr);
}

TEST_F(UserPrinterTest, TypedAddressesOutliveAFullResync)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        insertSynced(db, "1", QStringLiteral("热菜"), 0);
        insertSynced(db, "2", QStringLiteral("冷菜"), 1);
    });
    ASSERT_TRUE(updateIP(1, QStringLiteral("192.168.1.50")));
    ASSERT_TRUE(updateIP(2, QStringLiteral("192.168.1.51")));

    // A full download of the entity empties the table and inserts the cloud's
    // rows again; printer 2 is no longer in the cloud.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQSyncTool::deleteTable(QStringLiteral("user_printer"), db));
        insertSynced(db, "1", QStringLiteral("热菜间"), 1);
    });
    const auto printers = VQUserPrinterDao::findAll();
    ASSERT_EQ(printers.size(), 1);
    EXPECT_EQ(printers[0]->name, QStringLiteral("热菜间"));
    EXPECT_EQ(printers[0]->printType, 1);
    EXPECT_EQ(printers[0]->ipString, QStringLiteral("192.168.1.50"));
}

TEST_F(UserPrinterTest, LogOffForgetsPrintersAndTheirAddresses)
{
    VQDatabase::inDatabase([](DBConnection& db) { insertSynced(db, "1", QStringLiteral("热菜"), 0); });
    ASSERT_TRUE(updateIP(1, QStringLiteral("192.168.1.50")));
    VQDatabase::inDatabase([](DBConnection& db) { localdatawipe::runStep(LocalDataWipeStep::VQUserPrinterDao, db); });
    EXPECT_TRUE(VQUserPrinterDao::findAll().isEmpty());

    // A printer of a store signed in later starts without an address.
    VQDatabase::inDatabase([](DBConnection& db) { insertSynced(db, "1", QStringLiteral("热菜"), 0); });
    EXPECT_TRUE(VQUserPrinterDao::findByUid(1)->ipString.isNull());
}

} // namespace userprinter_test
