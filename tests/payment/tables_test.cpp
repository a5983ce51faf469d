#include "PaymentFixture.h"

#include "sync/CloudSyncFixture.h"

#include "core/database/LocalDataWipe.h"
#include "core/database/VQDBUpdateManager.h"
#include "payment/VQCustomPayMethod.h"
#include "payment/VQCustomPayMethodDao.h"
#include "payment/VQPayMethodSorting.h"
#include "payment/VQPayMethodSortingDao.h"
#include "payment/VQPayMethodSwitch.h"
#include "payment/VQPayMethodSwitchDao.h"
#include "payment/VQUserFixedPaymethod.h"
#include "payment/VQUserFixedPaymethodDao.h"
#include "sync/VQSyncRequest.h"

#include <QJsonArray>
#include <QStringList>

#include <atomic>
#include <memory>

namespace tablestest {
namespace {

using platform::Decimal;

const QStringList kTables{"userfixedpaymethod", "custom_pay_method", "pay_method_switch", "VQPayMethodSorting"};

QStringList schemaOf()
{
    QStringList sql;
    for (const QString& table : kTables)
        sql << SyncTest::strings(QStringLiteral("sql"), QStringLiteral("select sql from sqlite_master where name=?"),
                                 {table});
    return sql;
}

TEST_F(PaymentTest, CreatingTheTablesAgainChangesNothingAndAsksForNoDownload)
{
    const QStringList before = schemaOf();
    ASSERT_EQ(before.size(), 4);
    EXPECT_FALSE(before.at(1).contains(QStringLiteral("UNIQUE"))) << before.at(1).toStdString();
    VQDBUpdateManager::resetForTesting();
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQUserFixedPaymethodDao::createTableWithDB(db));
        EXPECT_TRUE(VQCustomPayMethodDao::createTableWithDB(db));
        EXPECT_TRUE(VQPayMethodSwitchDao::createTableWithDB(db));
        EXPECT_TRUE(VQPayMethodSortingDao::createTableWithDB(db));
    }));
    EXPECT_EQ(schemaOf(), before);
    EXPECT_TRUE(VQDBUpdateManager::tableNames().isEmpty()) << VQDBUpdateManager::tableNames().join(u',').toStdString();
}

TEST_F(PaymentTest, RowsReadPositionAndSurchargeByTheirRules)
{
    struct Case {
        QVariant orderNum;
        QVariant surcharge;
        std::int32_t order;
        const char* rate;
    };
    const Case cases[] = {
        {QVariant(), QVariant(), 2147483647, "0"},
        {0, QStringLiteral("0"), 0, "0"},
        {7, QStringLiteral("abc"), 7, "0"},
        {-2, QStringLiteral("0.05"), -2, "0.05"},
        // The sync writes a position the cloud left out as an empty text.
        {QStringLiteral(""), QStringLiteral(""), 2147483647, "0"},
    };
    int code = 1;
    for (const Case& c : cases) {
        fixed(code, 1, c.surcharge, c.orderNum);
        custom(QString::number(code), code, QStringLiteral("自定%1").arg(code), 1, c.orderNum,
               c.surcharge.isNull() ? QVariant() : c.surcharge);
        ++code;
    }
    const auto fixedRows = VQUserFixedPaymethodDao::findAll();
    const auto customRows = VQCustomPayMethodDao::findAll();
    ASSERT_EQ(fixedRows.size(), 5);
    ASSERT_EQ(customRows.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fixedRows.at(i)->orderNum, cases[i].order);
        EXPECT_EQ(fixedRows.at(i)->surcharge.stringValue(), QString::fromLatin1(cases[i].rate));
        EXPECT_EQ(customRows.at(i)->orderNum, cases[i].order);
        EXPECT_EQ(customRows.at(i)->surcharge.stringValue(), QString::fromLatin1(cases[i].rate));
    }
    EXPECT_EQ(VQUserFixedPaymethodDao::findByUid(1002)->code, 2);
    EXPECT_EQ(VQUserFixedPaymethodDao::findByUid(1002)->uid, 1002);
    EXPECT_EQ(VQUserFixedPaymethodDao::findByUid(99), nullptr);
}

TEST_F(PaymentTest, CustomMethodsKeepTheFirstOfAUidAndAreFoundByCodeEvenDisabled)
{
    custom(QStringLiteral("9007199254740993"), 101, QStringLiteral("第一"));
    custom(QStringLiteral("9007199254740993"), 102, QStringLiteral("第二"));
    custom(QStringLiteral("5"), 103, QStringLiteral("停用"), 0);
    custom(QStringLiteral("6"), 104, QStringLiteral("同时"));

    const auto all = VQCustomPayMethodDao::findAll();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0)->name, QStringLiteral("第一"));
    EXPECT_EQ(all.at(0)->uid, 9007199254740993LL);
    EXPECT_EQ(all.at(1)->name, QStringLiteral("同时"));
    ASSERT_NE(VQCustomPayMethodDao::findByCode(103), nullptr);
    EXPECT_EQ(VQCustomPayMethodDao::findByCode(103)->enable, 0);
    EXPECT_EQ(VQCustomPayMethodDao::findByCode(105), nullptr);
}

TEST_F(PaymentTest, SwitchesAreFoundOnlyEnabledAndTheWalletsAreNamed)
{
    paySwitch(QStringLiteral("x.微信.posscanclient"), 13, 1, QStringLiteral("我的微信"));
    paySwitch(QStringLiteral("off"), 20, 0);
    paySwitch(QStringLiteral("y.Foo.posscanclient"), 99);

    EXPECT_EQ(VQPayMethodSwitchDao::findByPayMethodCode(20), nullptr);
    const auto wechat = VQPayMethodSwitchDao::findByPayMethodCode(13);
    ASSERT_NE(wechat, nullptr);
    EXPECT_EQ(wechat->name, QStringLiteral("微信"));
    EXPECT_EQ(wechat->showName, QStringLiteral("我的微信"));
    const auto all = VQPayMethodSwitchDao::findAll();
    ASSERT_EQ(all.size(), 2);
    EXPECT_TRUE(all.at(1)->name.isNull());
    EXPECT_EQ(all.at(1)->payMethod, QStringLiteral("y.Foo.posscanclient"));
}

TEST_F(PaymentTest, ASortingRowReadsBackItsThreeValues)
{
    VQPayMethodSorting row;
    row.payMethodCode = -1094;
    row.payMethodOrder = 3;
    row.hidden = 1;
    VQDatabase::inDatabase([&](DBConnection& db) { EXPECT_TRUE(VQPayMethodSortingDao::saveData(row, db)); });
    const auto rows = VQPayMethodSortingDao::findAll();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->payMethodCode, -1094);
    EXPECT_EQ(rows.first()->payMethodOrder, 3);
    EXPECT_EQ(rows.first()->hidden, 1);
}

TEST_F(PaymentTest, AStoreWipeEmptiesTheSyncedTablesAndLogOffTheSortingToo)
{
    fixed(1);
    custom(QStringLiteral("1"), 150, QStringLiteral("代金券"));
    paySwitch(QStringLiteral("微信"), 13);
    VQPayMethodSorting row;
    row.payMethodCode = 13;
    VQDatabase::inDatabase([&](DBConnection& db) { EXPECT_TRUE(VQPayMethodSortingDao::saveData(row, db)); });

    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localdatawipe::run(false, db); }));
    EXPECT_TRUE(VQUserFixedPaymethodDao::findAll().isEmpty());
    EXPECT_TRUE(VQCustomPayMethodDao::findAll().isEmpty());
    EXPECT_TRUE(VQPayMethodSwitchDao::findAll().isEmpty());
    EXPECT_EQ(VQPayMethodSortingDao::findAll().size(), 1);
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localdatawipe::run(true, db); }));
    EXPECT_TRUE(VQPayMethodSortingDao::findAll().isEmpty());
}

class PayTablesSyncTest : public CloudSyncTest {};

TEST_F(PayTablesSyncTest, SyncPagesFillTheThreeTables)
{
    tables.setTable(QStringLiteral("SyncUserFixedPayMethod"),
                    {"id", "uid", "code", "name", "showInClient", "useForRecharge", "surcharge", "orderNum", "enable",
                     "datetime"},
                    {{1, "8001", 1, "现金", 1, 1, "0.05", 2, 1, "2026-12-01 10:00:00"},
                     {2, "8002", 3, "银联卡", 0, 1, QJsonValue(), QJsonValue(), 1, QJsonValue()}});
    tables.setTable(QStringLiteral("SyncCustomPayMethod"),
                    {"uid", "code", "name", "enable", "datetime", "useForRecharge", "orderNum", "surcharge"},
                    {{9001, 101, "代金券", 1, "2026-12-01 10:00:00", 1, 1, "1.5"},
                     {9002, 102, "挂账", 1, "2026-12-01 10:00:00", 0, QJsonValue(), "0"}});
    tables.setTable(QStringLiteral("SyncPayMethodSwitch"), {"payMethod", "payMethodCode", "enable", "showName"},
                    {{"ledrixopenpay_1.Foo.posscanclient", 120, 1, ""}, {"支付宝", 11, 1, QJsonValue()}});

    std::atomic<int> done{0};
    VQSyncRequest::create()->syncCloudTableDatas(
        {"SyncUserFixedPayMethod", "SyncCustomPayMethod", "SyncPayMethodSwitch"}, VQSyncRequest::Compatibility,
        [](const VQSyncDefinitionItem*) {}, [&] { done = 1; }, [&](const VQError&, bool final) {
            if (final)
                done = 2;
        });
    wait([&] { return done != 0; });
    ASSERT_EQ(done, 1);

    const auto fixedRows = VQUserFixedPaymethodDao::findAll();
    ASSERT_EQ(fixedRows.size(), 2);
    EXPECT_EQ(fixedRows.at(0)->surcharge.stringValue(), QStringLiteral("0.05"));
    EXPECT_EQ(fixedRows.at(0)->orderNum, 2);
    EXPECT_EQ(fixedRows.at(1)->showInClient, 0);
    EXPECT_EQ(fixedRows.at(1)->orderNum, 2147483647);
    const auto customRows = VQCustomPayMethodDao::findAll();
    ASSERT_EQ(customRows.size(), 2);
    EXPECT_EQ(customRows.at(0)->name, QStringLiteral("代金券"));
    EXPECT_EQ(customRows.at(0)->surcharge.stringValue(), QStringLiteral("1.5"));
    EXPECT_EQ(customRows.at(1)->uid, 9002);
    const auto switches = VQPayMethodSwitchDao::findAll();
    ASSERT_EQ(switches.size(), 2);
    EXPECT_EQ(switches.at(0)->payMethodCode, 120);
    EXPECT_EQ(switches.at(1)->name, QStringLiteral("支付宝"));
}

} // namespace
} // namespace tablestest
