#include "CloudSyncFixture.h"

#include "account/VQNCashierLoginViewModel.h"
#include "catalog/ProductKeywordIndex.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"

#include "support/LogGuard.h"
#include "sync/VQSyncHandler.h"
#include "sync/VQSyncMappingCollection.h"
#include "sync/VQSyncRequest.h"
#include "sync/VQSyncTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace downloadtest {
namespace {

// What one download run reported.
struct Outcome {
    QStringList items; // entity names, "-" for the call after the last table
    int successes = 0;
    QList<bool> failures; // the final flag of each failure
    QStringList messages;
    bool done() const { return successes > 0 || failures.contains(true); }
};

QList<QJsonArray> categoryRows(int count, int firstUid = 1)
{
    QList<QJsonArray> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << QJsonArray{firstUid + i, QStringLiteral("类%1").arg(i)};
    return rows;
}

class DownloadTest : public CloudSyncTest {
protected:
    Outcome run(const QStringList& names, int tag = VQSyncRequest::Compatibility)
    {
        auto outcome = std::make_shared<Outcome>();
        VQSyncRequest::create()->syncCloudTableDatas(
            names, tag,
            [outcome](const VQSyncDefinitionItem* item) {
                outcome->items << (item ? item->entityName : QStringLiteral("-"));
            },
            [outcome] { ++outcome->successes; },
            [outcome](const VQError& error, bool final) {
                outcome->failures << final;
                outcome->messages << error.errorMessage;
            });
        wait([outcome] { return outcome->done(); });
        return *outcome;
    }

    static QString value(const QString& sql, const QString& column = QStringLiteral("v"))
    {
        const QStringList values = strings(column, sql);
        return values.isEmpty() ? QStringLiteral("<none>") : values.first();
    }
};

TEST_F(DownloadTest, PagesAskEveryWindowOfFiveThousandAndStoreEachRowOnce)
{
    struct Case {
        int rows;
        QStringList asked;
    };
    const Case cases[] = {
        {12001, {"SyncCategory@0", "SyncCategory@5000", "SyncCategory@10000"}},
        {5000, {"SyncCategory@0", "SyncCategory@5000"}},
        {0, {"SyncCategory@0"}},
    };
    for (const Case& c : cases) {
        tables.clear();
        tables.setTable(QStringLiteral("SyncCategory"), {"uid", "name"}, categoryRows(c.rows));
        exec(QStringLiteral("insert or replace into `type`(`uid`, `name`) values('999999', 'old')"));
        const Outcome outcome = run({QStringLiteral("SyncCategory")});
        EXPECT_EQ(outcome.successes, 1) << c.rows;
        EXPECT_TRUE(outcome.failures.isEmpty()) << c.rows;
        EXPECT_EQ(tables.asked(), c.asked) << c.rows;
        EXPECT_EQ(outcome.items, (QStringList{"SyncCategory", "-"})) << c.rows;
        // The old row goes: the table holds what the cloud holds.
        EXPECT_EQ(count(QStringLiteral("type")), c.rows) << c.rows;
    }
}

TEST_F(DownloadTest, AFailedPageReadsAgainFromTheFirstTableAndStoresEachRowOnce)
{
    const QStringList names{"SyncCategory", "SyncCashier", "SyncGuider", "SyncCategoryOption", "SyncProduct"};
    tables.setTable("SyncCategory", {"uid", "name"}, categoryRows(3));
    tables.setTable("SyncCashier", {"uid", "name", "jobNumber"}, {{11, "甲", "1001"}, {12, "乙", "1002"}});
    tables.setTable("SyncGuider", {"uid", "name"}, {{21, "导购"}});
    tables.setTable("SyncCategoryOption", {"categoryUid", "categoryOrder"}, {{3, 1}});
    tables.setTable("SyncProduct", {"uid", "name"}, {{41, "可乐"}, {42, "雪碧"}});
    tables.failNext("SyncGuider", 1);

    const Outcome outcome = run(names);
    EXPECT_EQ(outcome.failures, QList<bool>{false});
    EXPECT_EQ(outcome.messages.value(0), QStringLiteral("服务繁忙"));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(tables.asked(), (QStringList{"SyncCategory@0", "SyncCashier@0", "SyncGuider@0", "SyncCategory@0",
                                           "SyncCashier@0", "SyncGuider@0", "SyncCategoryOption@0", "SyncProduct@0"}));
    EXPECT_EQ(count("type"), 3);
    EXPECT_EQ(count("cashier"), 2);
    EXPECT_EQ(count("guider"), 1);
    EXPECT_EQ(count("type_option"), 1);
    EXPECT_EQ(count("product"), 2);
}

TEST_F(DownloadTest, ValuesBecomeTextsAndFieldsWithoutAColumnAreDropped)
{
    tables.setTable("SyncProduct", {"uid", "name", "sellPrice", "isPoint", "description", "noSuchField", "stock", "barcode"},
                    {{7, "可乐", 12.50, true, QJsonValue::Null, "x", "null", "6901-7"},
                     {9007199254740993LL, "雪碧", 3, false, "冰", "y", 0.1, "6902"},
                     // One value short: it would be stored shifted.
                     {8, "短", 1, true, "", "z", "1"}});
    // "secondIndustry" has a column only once the table gained it; "appKey" maps but the row value is an object.
    tables.setTable("SyncUser", {"id", "account", "company", "secondIndustry", "appKey", "noSuchField"},
                    {{20260001, "demo", "演示店", "精品百货", QJsonObject{{"k", 1}}, 5}});

    const Outcome outcome = run({"SyncProduct", "SyncUser"});
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(count("product"), 2);
    EXPECT_EQ(value("select `selling_price` v from `product` where `uid`='7'"), "12.5");
    EXPECT_EQ(value("select `is_point` v from `product` where `uid`='7'"), "1");
    EXPECT_EQ(value("select typeof(`description`) v from `product` where `uid`='7'"), "text");
    EXPECT_EQ(value("select `description` v from `product` where `uid`='7'"), "");
    EXPECT_EQ(value("select `stock` v from `product` where `uid`='7'"), "");
    EXPECT_EQ(value("select `stock` v from `product` where `uid`='9007199254740993'"), "0.1");
    EXPECT_EQ(value("select `is_point` v from `product` where `uid`='9007199254740993'"), "0");
    EXPECT_EQ(value("select `account` v from `user`"), "demo");
    EXPECT_EQ(value("select `secondIndustry` v from `user`"), "精品百货");
    EXPECT_EQ(value("select `appKey` v from `user`"), "{\"k\":1}");
    // Every download of the products gives them their pre-barcodes before it reports.
    EXPECT_EQ(value("select `pre_barcode` v from `product` where `uid`='7'"), "6901-");
}

TEST_F(DownloadTest, ATableNamedTwiceIsEmptiedOnceAndItsRowsAreNotDoubled)
{
    tables.setTable("SyncCashier", {"uid", "name"}, {{11, "甲"}, {12, "乙"}});
    tables.setTable("SyncCategory", {"uid", "name"}, categoryRows(2));
    const Outcome outcome = run({"SyncCashier", "SyncCategory", "SyncCashier"});
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(outcome.items, (QStringList{"SyncCashier", "SyncCategory", "SyncCashier", "-"}));
    EXPECT_EQ(count("cashier"), 2);
}

TEST_F(DownloadTest, ARowTheTableRefusesFailsTheRunAndKeepsEveryTableAsItWas)
{
    exec(QStringLiteral("insert into `type`(`uid`, `name`) values('5', 'kept')"));
    exec(QStringLiteral("insert into `cashier`(`uid`, `name`) values('6', 'kept')"));
    tables.setTable("SyncCashier", {"uid", "name"}, {{11, "甲"}});
    // Two rows with one key: the cloud's data is broken.
    tables.setTable("SyncCategory", {"uid", "name"}, {{1, "a"}, {1, "b"}});
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.db"));
    testsupport::ExpectedLog rolledBack(QStringLiteral("ledrix.sync.download"), QString(), true);
    const Outcome outcome = run({"SyncCashier", "SyncCategory"});
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, QList<bool>{true});
    EXPECT_EQ(strings("name", "select `name` from `type`"), QStringList{"kept"});
    EXPECT_EQ(strings("name", "select `name` from `cashier`"), QStringList{"kept"});
}

// The keyword search remembers the product table until its count moves: every
// download, stored or refused, must leave the counting in place and a stored
// one must move it.
TEST_F(DownloadTest, TheKeywordSearchSeesEachStoredDownloadOfTheProducts)
{
    const auto found = [](const QString& keyword) {
        std::optional<std::vector<std::int64_t>> rows;
        VQDatabase::inDatabase([&](DBConnection& db) { rows = productkeywordindex::match(db, keyword, false, false); });
        return rows ? static_cast<int>(rows->size()) : -1;
    };
    const auto triggers = [] {
        return value("select count(*) v from sqlite_master where type='trigger' and name like 'product_search_%'");
    };
    productkeywordindex::reset();
    tables.setTable("SyncProduct", {"uid", "name", "barcode"}, {{1001, "可乐", "6901"}, {1002, "雪碧", "6902"}});
    ASSERT_EQ(run({"SyncProduct"}).successes, 1);
    EXPECT_EQ(found("可乐"), 1);
    EXPECT_EQ(triggers(), "3");

    tables.setTable("SyncProduct", {"uid", "name", "barcode"}, {{1003, "芬达", "6903"}});
    ASSERT_EQ(run({"SyncProduct"}).successes, 1);
    EXPECT_EQ(found("可乐"), 0);
    EXPECT_EQ(found("芬达"), 1);

    // Refused: the products and the counting stay as they were.
    tables.setTable("SyncProduct", {"uid", "name", "barcode"}, {{1004, "a", "1"}, {1004, "b", "2"}});
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.db"));
    testsupport::ExpectedLog rolledBack(QStringLiteral("ledrix.sync.download"), QString(), true);
    EXPECT_EQ(run({"SyncProduct"}).successes, 0);
    EXPECT_EQ(triggers(), "3");
    exec("insert into `product`(`uid`,`name`) values('1005','雪碧')");
    EXPECT_EQ(found("雪碧"), 1) << "a later write is still counted";
}

TEST_F(DownloadTest, AnEmptyListFailsAtOnceAndAnAnswerTooLongForTheFirstDownloadLeavesItsTableAlone)
{
    const Outcome empty = run({});
    EXPECT_EQ(empty.failures, QList<bool>{true});
    EXPECT_EQ(empty.messages, QStringList{"网络不稳定"});
    EXPECT_EQ(tables.requestCount(), 0);

    // A cloud that ignores "limitSize": 6000 rows in one answer.
    QJsonArray rows;
    for (int i = 0; i < 6000; ++i)
        rows.append(QJsonObject{{"values", QJsonArray{i + 1, "x"}}});
    const QJsonObject data{
        {"syncDefinitionItemExecuteResults",
         QJsonArray{QJsonObject{{"itemId", 0},
                                {"result", QJsonObject{{"fields", QJsonArray{QJsonObject{{"name", "uid"}},
                                                                             QJsonObject{{"name", "name"}}}},
                                                       {"rowResults", rows}}}}}}};
    const VQSyncRequest::Page first =
        VQSyncRequest::processSyncResult(data, {{0, "SyncCategory"}}, {}, VQSyncRequest::InitialSync);
    EXPECT_TRUE(first.statements.isEmpty());
    EXPECT_EQ(first.tooLong, QStringList{"SyncCategory"});
    EXPECT_EQ(first.firstResultRows, 6000);
    const VQSyncRequest::Page again =
        VQSyncRequest::processSyncResult(data, {{0, "SyncCategory"}}, {}, VQSyncRequest::Compatibility);
    ASSERT_EQ(again.statements.size(), 1);
    EXPECT_EQ(again.statements.first().sql, "insert into `type`(`uid`,`name`) values(?,?)");
    EXPECT_EQ(again.statements.first().rows.size(), 6000);
}

// The first download at login.
class InitialSyncTest : public DownloadTest {
protected:
    struct Reported {
        QList<double> progress;
        int successes = 0;
        QList<bool> failures;
    };
    std::shared_ptr<Reported> start()
    {
        auto reported = std::make_shared<Reported>();
        VQSyncHandler::runInitialSync([reported](double p) { reported->progress << p; },
                                      [reported] { ++reported->successes; },
                                      [reported](const VQError&, bool final) { reported->failures << final; });
        wait([reported] { return reported->successes > 0 || reported->failures.contains(true); }, 60000);
        return reported;
    }
};

TEST_F(InitialSyncTest, ProgressRisesByAShareOfEachTableThenNinetyNineThenOne)
{
    const int n = static_cast<int>(VQSyncMappingCollection::getAllCloudTable().size());
    ASSERT_GT(n, 90);
    tables.setTable("SyncProduct", {"uid", "name", "barcode"}, {{1, "蛋糕", "6900-001"}, {2, "面包", "6900"}});
    const auto reported = start();
    EXPECT_EQ(reported->successes, 1);
    EXPECT_TRUE(reported->failures.isEmpty());
    ASSERT_EQ(reported->progress.size(), n + 3);
    EXPECT_DOUBLE_EQ(reported->progress.first(), 0.1);
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(reported->progress.at(i), 0.1 + i * 0.88 / n, 1e-9) << i;
    EXPECT_DOUBLE_EQ(reported->progress.at(n + 1), 0.99);
    EXPECT_DOUBLE_EQ(reported->progress.at(n + 2), 1.0);
    EXPECT_TRUE(alerts().isEmpty());
    // The pre-barcode pass follows the refill.
    wait([] { return !strings("pre_barcode", "select `pre_barcode` from `product` where `uid`='1'").value(0).isEmpty(); });
    EXPECT_EQ(strings("v", "select ifnull(`pre_barcode`, '') v from `product` order by `uid`"),
              (QStringList{"6900-", ""}));
}

TEST_F(InitialSyncTest, FailedAttemptsStartTheProgressAgainAndOnlyTheLastOneAlerts)
{
    tables.failNext(VQSyncMappingCollection::getAllCloudTable().first(), 2);
    auto reported = start();
    EXPECT_EQ(reported->failures, (QList<bool>{false, false}));
    EXPECT_EQ(reported->successes, 1);
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_EQ(reported->progress.count(0.1), 3);
    EXPECT_EQ(reported->progress.last(), 1.0);

    exec(QStringLiteral("insert into `type`(`uid`, `name`) values('5', 'kept')"));
    tables.failAlways(true);
    reported = start();
    EXPECT_EQ(reported->failures, (QList<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(reported->successes, 0);
    EXPECT_EQ(alerts(), QStringList{"网络不稳定 [OK]"});
    EXPECT_EQ(reported->progress.last(), 1.0);
    for (const double p : reported->progress)
        EXPECT_LE(p, 1.0);
    EXPECT_EQ(strings("name", "select `name` from `type`"), QStringList{"kept"});
}

TEST_F(InitialSyncTest, TheOldVersionSyncOfTwoNamesShowsItsProgressUpToOneThenHidesIt)
{
    // A start on a database that lacked one table lists "SyncCashier" and that table's entity.
    exec(QStringLiteral("drop table `flavor_product`"));
    relaunch();
    signIn(QStringLiteral("demo"), QStringLiteral("123456"));
    ASSERT_EQ(handler->cloudTableNameListForCompatibilityOldVersion(),
              (QStringList{"SyncCashier", "SyncFlavorProduct"}));
    tables.setTable("SyncCashier", {"uid", "name"}, {{11, "甲"}});
    QList<double> shown;
    int successes = 0;
    handler->syncOldVersionRequest([&] { ++successes; }, [](const VQError&) { ADD_FAILURE(); },
                                   [&](double p) { shown << p; });
    wait([&] { return successes > 0; });
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_DOUBLE_EQ(shown.at(0), 0.1);
    EXPECT_NEAR(shown.at(1), 0.55, 1e-9);
    EXPECT_NEAR(shown.at(2), 1.0, 1e-9);
    EXPECT_LE(shown.at(2), 1.0);
    EXPECT_EQ(prompts->requests(testsupport::ScriptedPrompts::Kind::ShowProgress).size(), 3);
    EXPECT_FALSE(prompts->progressShown());
    EXPECT_EQ(count("cashier"), 1);
}

TEST_F(InitialSyncTest, TheDemoStoreArrivesCompleteAndItsCashierSignsIn)
{
    const testsupport::StandinCloud::DemoStore demo = testsupport::StandinCloud::demoStore();
    signIn(demo.account, demo.password);
    // The stand-in's own tables, as its "pos/v1/sync/sync" serves them.
    for (auto it = demo.tables.constBegin(); it != demo.tables.constEnd(); ++it) {
        const QJsonObject table = it.value().toObject();
        QStringList fields;
        for (const QJsonValue& field : table.value("fields").toArray())
            fields << field.toObject().value("name").toString();
        QList<QJsonArray> rows;
        for (const QJsonValue& row : table.value("rowResults").toArray())
            rows << row.toObject().value("values").toArray();
        tables.setTable(it.key(), fields, rows);
    }
    const auto reported = start();
    ASSERT_EQ(reported->successes, 1);
    EXPECT_EQ(count("cashier"), demo.cashierObjects.size());
    EXPECT_EQ(count("user"), 1);
    EXPECT_EQ(count("type"), 4);
    EXPECT_EQ(count("product"), 30);
    VQNCashierLoginViewModel login;
    login.setJobNumber(demo.cashiers.first().jobNumber);
    login.setJobPassword(demo.cashiers.first().password);
    EXPECT_TRUE(login.checkLogin());
    EXPECT_TRUE(alerts().isEmpty());
}

} // namespace
} // namespace downloadtest
