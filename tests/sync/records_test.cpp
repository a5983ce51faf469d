#include "SyncFixture.h"

#include "core/database/VQDBManager.h"
#include "platform/dispatch/Clock.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQSyncDao.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

using Key = VQLocalSyncEntityKeyRecord;
using KeyDao = VQLocalSyncEntityKeyRecordDao;

std::shared_ptr<Key> key(const char* name, std::int64_t state, const QDateTime& at)
{
    auto record = std::make_shared<Key>();
    record->key = QString::fromLatin1(name);
    record->state = state;
    record->datetime = at;
    record->createdate = at;
    return record;
}

using SyncKeysTest = SyncTest;

TEST_F(SyncKeysTest, AKeyIsRecordedOnceAndMovesThroughItsStates)
{
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1765958400);
    const QDateTime later = first.addSecs(60);
    VQDatabase::inDatabase([&](DBConnection& db) {
        KeyDao::saveDatas({key("k1", Key::New, first), key("k2", Key::New, first), key("k1", Key::Requested, later)},
                          db);
    });
    ASSERT_EQ(KeyDao::findAll().size(), 2);
    const auto k1 = KeyDao::findByKey(QStringLiteral("k1"));
    ASSERT_TRUE(k1);
    EXPECT_EQ(k1->state, Key::New);
    EXPECT_EQ(k1->datetime, first);
    EXPECT_EQ(k1->createdate, first);

    const struct {
        void (*mark)(const QStringList&, DBConnection&);
        std::int64_t state;
    } steps[] = {
        {&KeyDao::updateRequestedStatesWithEntityKeys, Key::Requested},
        {&KeyDao::updateLocalDoneStatesWithEntityKeys, Key::AppliedLocally},
        {&KeyDao::updateDoneStatesWithEntityKeys, Key::Confirmed},
        {&KeyDao::updateLocalDoneStatesWithEntityKeys, Key::AppliedLocally}, // no test of where it comes from
    };
    for (const auto& step : steps) {
        VQDatabase::inDatabase([&](DBConnection& db) { step.mark({QStringLiteral("k1"), QStringLiteral("k9")}, db); });
        EXPECT_EQ(KeyDao::findByKey(QStringLiteral("k1"))->state, step.state);
        EXPECT_EQ(KeyDao::findByKey(QStringLiteral("k2"))->state, Key::New);
        EXPECT_FALSE(KeyDao::findByKey(QStringLiteral("k9")));
    }
    EXPECT_EQ(KeyDao::findByState(Key::New).size(), 1);
    EXPECT_TRUE(KeyDao::findByState(4).isEmpty());

    VQDatabase::inDatabase([](DBConnection& db) { KeyDao::deleteByEntityKeys({QStringLiteral("k2")}, db); });
    EXPECT_EQ(KeyDao::findAll().size(), 1);
    EXPECT_TRUE(VQDBManager::deleteAllTablesWithLogoff(true));
    EXPECT_TRUE(KeyDao::findAll().isEmpty());
}

// --- stock-flow records ---

QString ago(std::int64_t seconds)
{
    return platform::Clock::now().addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QJsonObject message(std::int64_t uid, int type, const QString& datetime)
{
    return {{QStringLiteral("id"), static_cast<qint64>(uid * 10)},
            {QStringLiteral("uid"), static_cast<qint64>(uid)},
            {QStringLiteral("syncTypeNumber"), type},
            {QStringLiteral("json"), QStringLiteral(R"([{"updateStock":2}])")},
            {QStringLiteral("fromSdkUser"),
             QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("account"), QStringLiteral("north")},
                         {QStringLiteral("company"), QStringLiteral("North Shop")}}},
            {QStringLiteral("toSdkUser"),
             QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("account"), QStringLiteral("south")},
                         {QStringLiteral("company"), QStringLiteral("South Shop")}}},
            {QStringLiteral("datetime"), datetime},
            {QStringLiteral("key"), QStringLiteral("key-%1").arg(uid)}};
}

void save(const QJsonObject& m)
{
    VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(VQSyncDao::saveJsonData(m, db)); });
}

QList<std::int64_t> uids(const QList<VQSyncDao::Record>& records)
{
    QList<std::int64_t> result;
    for (const auto& r : records)
        result << r->uid;
    return result;
}

using StockFlowTest = SyncTest;

TEST_F(StockFlowTest, SavingAMessageAgainReplacesItsRowAndMakesItNewAgain)
{
    save(message(5, 12, ago(60)));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQSyncDao::updateAllocationProcessWithSyncUid(5, 1, db));
        ASSERT_TRUE(VQSyncDao::updateStockFlowSyncWithSyncUid(5, QStringLiteral("1"), db));
    });
    auto stored = VQSyncDao::findByUid(5);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rid, 50);
    EXPECT_EQ(stored->allocationProcessType, 1u);
    EXPECT_EQ(stored->printFlag, QStringLiteral("1"));
    EXPECT_EQ(stored->fromUserAcccount, QStringLiteral("north"));
    EXPECT_EQ(stored->toUserCompany, QStringLiteral("South Shop"));
    EXPECT_EQ(stored->syncentitykey, QStringLiteral("key-5"));

    // Pushed again, without "id" and without "printFlag".
    QJsonObject again = message(5, 13, ago(30));
    again.remove(QStringLiteral("id"));
    again.insert(QStringLiteral("json"), QStringLiteral("[]"));
    save(again);
    ASSERT_EQ(VQSyncDao::findAll().size(), 1);
    stored = VQSyncDao::findByUid(5);
    EXPECT_EQ(stored->rid, 50);
    EXPECT_EQ(stored->syncType, 13);
    EXPECT_EQ(stored->json, QStringLiteral("[]"));
    EXPECT_EQ(stored->allocationProcessType, 0u);
    EXPECT_EQ(stored->printFlag, QStringLiteral("0"));

    // A message without uid can never be found again: each is a row of its own.
    QJsonObject noUid = message(6, 12, ago(30));
    noUid.remove(QStringLiteral("uid"));
    noUid.remove(QStringLiteral("id"));
    save(noUid);
    save(noUid);
    EXPECT_EQ(VQSyncDao::findAll().size(), 3);
}

TEST_F(StockFlowTest, ListsWindowsCountsAndThePurgeSelectStockFlowsOnly)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    save(message(1, 12, ago(7 * 86400)));      // on the lower bound
    save(message(2, 13, ago(0)));              // on the upper bound
    save(message(3, 14, ago(3 * 86400)));
    save(message(4, 150, ago(86400)));         // not a stock flow
    save(message(5, 12, ago(7 * 86400 + 1)));  // just outside the week
    save(message(6, 12, ago(31 * 86400)));     // older than a month
    save(message(7, 150, ago(31 * 86400)));

    EXPECT_EQ(uids(VQSyncDao::findAllocationByLastDays(7)), (QList<std::int64_t>{2, 3, 1}));
    EXPECT_EQ(uids(VQSyncDao::findAllocation()), (QList<std::int64_t>{2, 3, 1, 5, 6}));
    EXPECT_EQ(uids(VQSyncDao::findSyncData()), (QList<std::int64_t>{4, 7}));
    EXPECT_EQ(VQSyncDao::findAllocationByLastDaysToLastMonth(), 1u); // uid 5
    EXPECT_EQ(VQSyncDao::getAllocationCount(), 5);

    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQSyncDao::updateAllocationProcessWithSyncUid(1, 1, db));
        ASSERT_TRUE(VQSyncDao::updateAllocationProcessWithSyncUid(2, 2, db));
    });
    EXPECT_EQ(VQSyncDao::getAllocationCountWithNoProcess(), 3);
    EXPECT_EQ(uids(VQSyncDao::findAllocationWithNoProcess()).size(), 3);

    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQSyncDao::deleteAllocationByBeforeOneMonth(db)); });
    EXPECT_FALSE(VQSyncDao::findByUid(6));
    EXPECT_TRUE(VQSyncDao::findByUid(7)); // same age, not a stock flow
    EXPECT_TRUE(VQSyncDao::findByUid(5));

    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQSyncDao::deleteSync(4, db)); });
    EXPECT_FALSE(VQSyncDao::findByUid(4));
    EXPECT_TRUE(VQDBManager::deleteAllTablesWithLogoff(true));
    EXPECT_TRUE(VQSyncDao::findAll().isEmpty());
}

TEST_F(StockFlowTest, TitlesNameTheOtherStoreAndTheContentIsParsedOnce)
{
    const struct {
        int type;
        int fromUserId;
        const char* title;
    } cases[] = {
        {12, 2, "进货单"},
        {12, 1, "进货单 来自North Shop"},
        {13, 1, "出货单 发往North Shop"},
        {14, 1, "North Shop 拒绝请求"},
        {150, 1, "North Shop 拒绝请求"},
    };
    for (const auto& c : cases) {
        VQSync record;
        record.syncType = c.type;
        record.fromUserId = c.fromUserId;
        record.toUserId = 2;
        record.fromUserCompany = QStringLiteral("North Shop");
        EXPECT_EQ(record.newTitleForAllocation(), QString::fromUtf8(c.title)) << c.type;
    }

    save(message(8, 12, ago(0)));
    const auto stored = VQSyncDao::findByUid(8);
    ASSERT_TRUE(stored);
    const auto content = stored->jsonData();
    ASSERT_TRUE(content && content->isArray());
    EXPECT_EQ(content->toArray().first().toObject().value(QStringLiteral("updateStock")).toInt(), 2);
    stored->json = QStringLiteral("not json"); // a second call keeps the first result
    EXPECT_EQ(stored->jsonData(), content);

    VQSync empty;
    EXPECT_FALSE(empty.jsonData());
}

} // namespace
