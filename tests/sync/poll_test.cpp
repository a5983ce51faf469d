// Poll sync against a stateful stand-in: keys asked page by page, changes
// fetched by key in batches and handed to the sync handler, applied keys
// confirmed.
#include "CloudSyncFixture.h"

#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQUserConfigAssist.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "push/PushChannelService.h"
#include "support/LogGuard.h"
#include "support/cloud/PollSyncRoutes.h"
#include "sync/CloudSyncService.h"
#include "sync/VQLocalSyncEntityKeyRecordDao.h"
#include "sync/VQPollSyncConfigSetting.h"
#include "sync/VQPollSyncControl.h"
#include "sync/VQPollSyncInitDataControl.h"
#include "sync/VQPollSyncSourceTimer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace polltest {
namespace {

const QString kInit = QStringLiteral("pos/v1/sync/getSyncPollInitData");
const QString kKeys = QStringLiteral("pos/v1/sync/querySyncEntityKeys");
const QString kData = QStringLiteral("pos/v1/sync/querySyncByEntityKeys");
const QString kConfirm = QStringLiteral("pos/v1/sync/addSyncConfirmed");

// A stored sync message (kept in the `sync` table as it came).
QJsonObject storedChange(const QString& key, int uid)
{
    return {{"key", key}, {"syncTypeNumber", 150}, {"uid", uid}, {"json", "{}"}, {"datetime", "2026-12-17 08:00:00"}};
}

// An expression as the cloud sends it: the value and its JSON text.
QJsonObject expression(const QString& field, const QString& value)
{
    return {{"field", QJsonObject{{"name", field}}}, {"parameter", value}, {"serializedParameter", QString("\"" + value + "\"")}};
}

// A definition changing one customer price.
QJsonObject definitionChange(const QString& key, const QString& uid, const QString& price)
{
    const QJsonObject item{{"actionName", "update"},
                           {"entityName", "SyncProductCustomerPrice"},
                           {"assignExpressions", QJsonArray{expression("price", price)}},
                           {"condition", QJsonObject{{"conditionExpressions", QJsonArray{expression("uid", uid)}}}}};
    const QJsonObject definition{{"version", "SyncDefinitionVersion1"}, {"syncDefinitionItems", QJsonArray{item}}};
    return {{"key", key},
            {"syncTypeNumber", 140},
            {"json", QString::fromUtf8(QJsonDocument(definition).toJson(QJsonDocument::Compact))}};
}

// Counts the restarts of the push channel.
class CountingPushChannel final : public PushChannelService {
public:
    void serve() override { ++serves; }
    void stop() override { ++stops; }
    std::atomic<int> serves{0};
    std::atomic<int> stops{0};
};

class PollTest : public CloudSyncTest {
protected:
    void SetUp() override
    {
        CloudSyncTest::SetUp();
        SyncService::install(std::make_shared<CloudSyncService>());
        VQPollSyncInitDataControl::clearPollInitData();
        VQPollSyncControl::setSyncHandler(handler.get());
        poll.install(*cloud);
        cloud->clearRequests();
    }
    void TearDown() override
    {
        VQPollSyncConfigSetting::sharedInstance().cancelBind();
        VQPollSyncControl::cancelQuerySyncEntityKeys();
        VQPollSyncControl::cancelAddSyncConfirmed();
        handler->waitForSQLSync();
        VQPollSyncControl::setSyncHandler(nullptr);
        SyncService::install(nullptr);
        CloudSyncTest::TearDown();
    }

    static QStringList keysInState(int state)
    {
        QStringList keys = VQPollSyncControl::unFetchEntityKeys();
        if (state == 1)
            keys = VQPollSyncControl::requestedEntityKeys();
        else if (state == 3)
            keys = VQPollSyncControl::localDoneKeys();
        else if (state == 2)
            keys = strings("syncentitykey", "select `syncentitykey` from `localsyncentitykeyrecord` where `state`=2");
        keys.sort();
        return keys;
    }

    // One key cycle, waited for until `requests` fetches went out.
    void keyCycle(int fetches)
    {
        const int before = cloud->requestCount(kData);
        VQPollSyncControl::querySyncEntityKeysCycle();
        wait([&] { return cloud->requestCount(kData) >= before + fetches && !busy(); });
        handler->waitForSQLSync();
        testsupport::processEvents();
    }
    static bool busy() { return VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); }

    QList<int> batchSizes() const
    {
        QList<int> sizes;
        for (const auto& r : cloud->requests(kData))
            sizes << static_cast<int>(r.json().value("entityKeys").toArray().size());
        return sizes;
    }
    QStringList paths() const
    {
        QStringList names;
        for (const auto& r : cloud->requests())
            names << r.path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
        return names;
    }

    testsupport::PollSyncCloud poll;
};

TEST_F(PollTest, KeysComePageByPageAndChangesAreHandedOverAfterTheLastBatch)
{
    poll.setInitData(2, "pbk-0");
    poll.setKeyPages({{"k1", "k2", "k3"}, {"k4", "k5"}});
    for (int i = 1; i <= 5; ++i)
        poll.setChange(QStringLiteral("k%1").arg(i), storedChange(QStringLiteral("k%1").arg(i), 900 + i));
    int fetchesAtHandOver = -1;
    const auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "RefreshDataForAllocationSyncNotification", nullptr,
        [&](const platform::Notification&) { fetchesAtHandOver = cloud->requestCount(kData); });

    keyCycle(3);
    platform::NotificationCenter::defaultCenter().removeObserver(token);

    EXPECT_EQ(paths(), (QStringList{"getSyncPollInitData", "querySyncEntityKeys", "querySyncEntityKeys",
                                    "querySyncByEntityKeys", "querySyncByEntityKeys", "querySyncByEntityKeys"}));
    EXPECT_EQ(cloud->requests(kKeys).at(1).json().value("postBackKey").toString(), "pbk-1")
        << "the next page is asked with the key of the one before";
    EXPECT_EQ(cloud->requests(kData).at(0).json().value("postBackKey").toString(), "pbk-2");
    EXPECT_EQ(batchSizes(), (QList<int>{2, 2, 1}));
    EXPECT_EQ(fetchesAtHandOver, 3) << "handed over once, after the third answer";
    EXPECT_EQ(strings("uid", "select `uid` from `sync` order by `uid`"),
              (QStringList{"901", "902", "903", "904", "905"}));
    EXPECT_EQ(keysInState(1), (QStringList{"k1", "k2", "k3", "k4", "k5"}));

    // Listed again, the same keys keep their state and are not fetched again.
    poll.setKeyPages({{"k1", "k2"}});
    VQPollSyncControl::querySyncEntityKeysCycle();
    wait([&] { return cloud->requestCount(kKeys) == 3 && !busy(); });
    EXPECT_EQ(cloud->requestCount(kData), 3);
    EXPECT_EQ(keysInState(1).size(), 5);
}

TEST_F(PollTest, Error8001HalvesTheBatchForThisFetchOnly)
{
    QStringList keys;
    for (int i = 0; i < 20; ++i)
        keys << QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
    poll.setKeyPages({keys});
    for (const QString& key : keys)
        poll.setChange(key, storedChange(key, 500 + keys.indexOf(key)));

    // Refused down to a single key: the fetch ends with nothing handed over.
    for (int i = 0; i < 5; ++i)
        cloud->injectFault(kData, testsupport::StandinCloud::Fault::error(8001));
    keyCycle(5);
    EXPECT_EQ(batchSizes(), (QList<int>{16, 8, 4, 2, 1}));
    EXPECT_EQ(cloud->requests(kData).at(1).json().value("entityKeys").toArray().first().toString(), "k00")
        << "the smaller batch asks the same first keys";
    EXPECT_EQ(keysInState(0).size(), 20);
    EXPECT_EQ(count("sync"), 0);

    // Accepted at 4: the rest of the fetch keeps to 4; the next fetch starts at 16 again.
    cloud->clearRequests();
    poll.setAcceptedBatch(4);
    VQPollSyncControl::querySyncByEntityKeys();
    wait([&] { return cloud->requestCount(kData) == 7 && !busy(); });
    testsupport::processEvents();
    EXPECT_EQ(batchSizes(), (QList<int>{16, 8, 4, 4, 4, 4, 4}));
    EXPECT_EQ(count("sync"), 20);
    EXPECT_EQ(VQPollSyncInitDataControl::sharedInstance().fetchMaxSizeOfQuerySyncByEntityKeys(), 16);
}

TEST_F(PollTest, KeysWithoutChangesAreForgotten)
{
    poll.setKeyPages({{"gone1", "gone2", "gone3"}});
    keyCycle(1);
    EXPECT_EQ(batchSizes(), (QList<int>{3}));
    EXPECT_TRUE(VQLocalSyncEntityKeyRecordDao::findAll().isEmpty());

    // With one change among them, the others stay asked for.
    poll.setKeyPages({{"gone1", "here"}});
    poll.setChange("here", storedChange("here", 77));
    keyCycle(1);
    EXPECT_EQ(keysInState(0), QStringList{"gone1"});
    EXPECT_EQ(keysInState(1), QStringList{"here"});
}

TEST_F(PollTest, DefinitionKeysAreConfirmedOnlyOnceApplied)
{
    exec("insert into `product_customer_price`(`uid`,`price`) values('1','10')");
    poll.setKeyPages({{"d1"}});
    poll.setChange("d1", definitionChange("d1", "1", "12"));

    // A tick with nothing applied sends nothing.
    VQPollSyncControl::addSyncConfirmedCycle();
    keyCycle(1);
    EXPECT_EQ(strings("price", "select `price` from `product_customer_price`"), QStringList{"12"});
    EXPECT_EQ(keysInState(3), QStringList{"d1"});
    EXPECT_EQ(cloud->requestCount(kConfirm), 0);

    VQPollSyncControl::addSyncConfirmedCycle();
    wait([&] { return cloud->requestCount(kConfirm) == 1 && !busy(); });
    wait([&] { return keysInState(2) == QStringList{"d1"}; });
    EXPECT_EQ(poll.confirmedKeys(), QStringList{"d1"});
    EXPECT_FALSE(cloud->requests(kConfirm).first().json().value("deviceNumber").toString().isEmpty());

    // A definition whose statement fails keeps its key unapplied, so it is asked again.
    exec("create trigger `refuse` before update on `product_customer_price` begin select raise(abort, 'refused'); end");
    poll.setKeyPages({{"d2"}});
    poll.setChange("d2", definitionChange("d2", "1", "13"));
    {
        const testsupport::ExpectedLog failed(QStringLiteral("ledrix.db"), QStringLiteral("refused"));
        keyCycle(1);
    }
    EXPECT_EQ(keysInState(0), QStringList{"d2"});
    EXPECT_TRUE(keysInState(3).isEmpty());
    VQPollSyncControl::addSyncConfirmedCycle();
    testsupport::processEvents();
    EXPECT_EQ(cloud->requestCount(kConfirm), 1);
}

TEST_F(PollTest, TimersFollowTheConfigurationAndLogOffStartsAfresh)
{
    EXPECT_EQ(VQPollSyncInitDataControl::sharedInstance().fetchMaxSizeOfQuerySyncByEntityKeys(), 16);

    exec("insert into `user_config`(`configTypeNumber`,`configValue`) values(506,'0')");
    VQUserConfigAssist::clearCache();
    VQPollSyncConfigSetting::sharedInstance().restartPollSync();
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isAddSyncConfirmedRunning());

    exec("update `user_config` set `configValue`='1' where `configTypeNumber`=506");
    VQUserConfigAssist::clearCache();
    poll.setKeyPages({{}});
    VQPollSyncConfigSetting::sharedInstance().restartPollSync();
    EXPECT_TRUE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());
    EXPECT_TRUE(VQPollSyncSourceTimer::sharedInstance().isAddSyncConfirmedRunning());
    // The first tick comes at once.
    wait([&] { return cloud->requestCount(kKeys) == 1 && !busy(); });
    EXPECT_EQ(paths().first(), "getSyncPollInitData");

    // Log-off: both timers stop and the start data is asked again.
    VQPollSyncSourceTimer::cancelQuerySyncEntityKeys();
    VQPollSyncSourceTimer::cancelAddSyncConfirmed();
    VQPollSyncInitDataControl::clearPollInitData();
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());
    EXPECT_FALSE(platform::UserDefaults::standard().contains("PollInitData"));
    cloud->clearRequests();
    VQPollSyncControl::querySyncEntityKeysCycle();
    wait([&] { return cloud->requestCount(kKeys) == 1 && !busy(); });
    EXPECT_EQ(paths().first(), "getSyncPollInitData");
}

TEST_F(PollTest, AConfigurationNoticeBurstRestartsPollSyncAndThePushChannelOnce)
{
    const auto channel = std::make_shared<CountingPushChannel>();
    PushChannelService::install(channel);
    exec("insert into `user_config`(`configTypeNumber`,`configValue`) values(506,'0')");
    VQUserConfigAssist::clearCache();
    auto& setting = VQPollSyncConfigSetting::sharedInstance();
    setting.initBind();
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());

    // Switched on by a pushed configuration: three notices in a row, one restart.
    exec("update `user_config` set `configValue`='1' where `configTypeNumber`=506");
    VQUserConfigAssist::clearCache();
    poll.setKeyPages({{}});
    for (int i = 0; i < 3; ++i)
        platform::NotificationCenter::defaultCenter().post("UserConfigPollSyncNotification");
    wait([&] { return channel->serves == 1 && cloud->requestCount(kKeys) == 1 && !busy(); });
    EXPECT_TRUE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());
    EXPECT_TRUE(VQPollSyncSourceTimer::sharedInstance().isAddSyncConfirmedRunning());
    EXPECT_EQ(channel->stops, 1);

    // Switched off again: the next notice stops both timers.
    exec("update `user_config` set `configValue`='0' where `configTypeNumber`=506");
    VQUserConfigAssist::clearCache();
    platform::NotificationCenter::defaultCenter().post("UserConfigPollSyncNotification");
    wait([&] { return channel->serves == 2; });
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isQuerySyncEntityKeysRunning());
    EXPECT_FALSE(VQPollSyncSourceTimer::sharedInstance().isAddSyncConfirmedRunning());

    // No longer followed: a notice restarts nothing.
    setting.cancelBind();
    platform::NotificationCenter::defaultCenter().post("UserConfigPollSyncNotification");
    QThread::msleep(400);
    EXPECT_EQ(channel->serves, 2);
    PushChannelService::install(nullptr);
}

} // namespace
} // namespace polltest
