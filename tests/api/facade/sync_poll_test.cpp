#include "FacadeFixture.h"

#include "sync/VQSyncEntityKey.h"

#include <QThread>

namespace {

using SyncPollTest = FacadeTest;
const QString kInit = QStringLiteral("pos/v1/sync/getSyncPollInitData");
const QString kKeys = QStringLiteral("pos/v1/sync/querySyncEntityKeys");
const QString kData = QStringLiteral("pos/v1/sync/querySyncByEntityKeys");
const QString kConfirm = QStringLiteral("pos/v1/sync/addSyncConfirmed");

// The poll sync as its caller drives it, one step after the other.
TEST_F(SyncPollTest, InitKeyPagesBatchesThenConfirmation)
{
    int maxSize = 0;
    QString postBackKey;
    bool step = false;
    VQNMainHttpManager::requestGetSyncPollInitDataWithSuccessBlock(
        [&](std::int32_t m, const QString& k) {
            maxSize = m;
            postBackKey = k;
            step = true;
        },
        [&](const VQError& e) { FAIL() << e.errorMessage.toStdString(); });
    wait([&] { return step; });
    ASSERT_EQ(maxSize, 2);

    QStringList keys;
    QList<QDateTime> times;
    std::int32_t next = 1;
    while (next != 0) {
        step = false;
        VQNMainHttpManager::requestQuerySyncEntityKeysWithPostBackKey(
            postBackKey,
            [&](std::int32_t n, const QList<std::shared_ptr<VQSyncEntityKey>>& page, const QString& k) {
                next = n;
                for (const auto& key : page) {
                    keys << key->key;
                    times << key->datetime;
                }
                postBackKey = k;
                step = true;
            },
            [&](const VQError& e) {
                ADD_FAILURE() << e.errorMessage.toStdString();
                next = 0;
                step = true;
            });
        wait([&] { return step; });
    }
    ASSERT_EQ(keys, (QStringList{QStringLiteral("SyncProduct:1"), QStringLiteral("SyncProduct:2"),
                                 QStringLiteral("SyncCustomer:7"), QStringLiteral("SyncProduct:3"),
                                 QStringLiteral("SyncType:9")}));
    EXPECT_EQ(times.first(), QDateTime(QDate(2024, 3, 5), QTime(8, 0, 0)));
    const auto keyRequests = cloud->requests(kKeys);
    ASSERT_EQ(keyRequests.size(), 2);
    EXPECT_EQ(keyRequests.at(0).json().value(QStringLiteral("postBackKey")).toString(), QStringLiteral("pbk-0"));
    EXPECT_EQ(keyRequests.at(1).json().value(QStringLiteral("postBackKey")).toString(), QStringLiteral("pbk-1"))
        << "each page sends back the key of the one before";

    QList<QJsonValue> data;
    for (qsizetype i = 0; i < keys.size(); i += maxSize) {
        step = false;
        VQNMainHttpManager::requestQuerySyncByEntityKeysWithPostBackKey(
            postBackKey, keys.mid(i, maxSize),
            [&](const QJsonValue& d) {
                data << d;
                step = true;
            },
            [&](const VQError& e) {
                ADD_FAILURE() << e.errorMessage.toStdString();
                step = true;
            });
        wait([&] { return step; });
    }
    const auto batches = cloud->requests(kData);
    ASSERT_EQ(batches.size(), 3);
    QStringList fetched;
    for (const auto& batch : batches) {
        const QJsonArray batchKeys = batch.json().value(QStringLiteral("entityKeys")).toArray();
        EXPECT_LE(batchKeys.size(), maxSize);
        for (const QJsonValue& key : batchKeys)
            fetched << key.toString();
        EXPECT_EQ(batch.json().value(QStringLiteral("postBackKey")).toString(), QStringLiteral("pbk-2"));
    }
    EXPECT_EQ(fetched, keys);
    ASSERT_EQ(data.size(), 3);
    EXPECT_TRUE(data.first().toObject().contains(QStringLiteral("syncDefinitions"))) << "data is handed on as it came";

    step = false;
    VQNMainHttpManager::requestAddSyncConfirmedWithDeviceNumber(
        QStringLiteral("DEV-1"), keys, [&] { step = true; },
        [&](const VQError& e) {
            ADD_FAILURE() << e.errorMessage.toStdString();
            step = true;
        });
    wait([&] { return step; });
    const QJsonObject confirmation = lastBody(kConfirm);
    EXPECT_EQ(confirmation.value(QStringLiteral("deviceNumber")).toString(), QStringLiteral("DEV-1"));
    EXPECT_EQ(confirmation.value(QStringLiteral("entityKeys")).toArray().size(), keys.size());

    // The whole poll went out in this order, each request signed.
    QStringList order;
    for (const auto& r : cloud->requests()) {
        EXPECT_TRUE(r.signatureValid) << r.path.toStdString();
        order << r.path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("getSyncPollInitData"), QStringLiteral("querySyncEntityKeys"),
                                  QStringLiteral("querySyncEntityKeys"), QStringLiteral("querySyncByEntityKeys"),
                                  QStringLiteral("querySyncByEntityKeys"), QStringLiteral("querySyncByEntityKeys"),
                                  QStringLiteral("addSyncConfirmed")}));
}

TEST_F(SyncPollTest, EmptyInputsFailLocallyWithoutARequest)
{
    struct Case {
        const char* name;
        std::function<void(VQNMainHttpManager::FailureBlock)> run;
        const char* message;
    };
    const QList<Case> cases = {
        {"keys without a post-back key",
         [](auto failure) { VQNMainHttpManager::requestQuerySyncEntityKeysWithPostBackKey(QString(), nullptr, failure); },
         "postBackKey is null"},
        {"data with neither key nor keys: the post-back key is checked first",
         [](auto failure) {
             VQNMainHttpManager::requestQuerySyncByEntityKeysWithPostBackKey(QStringLiteral(""), {}, nullptr, failure);
         },
         "postBackKey is null"},
        {"data without keys",
         [](auto failure) {
             VQNMainHttpManager::requestQuerySyncByEntityKeysWithPostBackKey(QStringLiteral("pbk-1"), {}, nullptr,
                                                                             failure);
         },
         "entityKeys is null"},
        {"confirmation without a device number",
         [](auto failure) {
             VQNMainHttpManager::requestAddSyncConfirmedWithDeviceNumber(QString(), {QStringLiteral("k")}, nullptr,
                                                                         failure);
         },
         "deviceNumber is null"},
    };
    for (const Case& c : cases) {
        std::optional<VQError> error;
        c.run([&](const VQError& e) { error = e; });
        ASSERT_TRUE(error.has_value()) << c.name << ": reported at once";
        EXPECT_EQ(error->errorMessage, QString::fromLatin1(c.message)) << c.name;
        EXPECT_FALSE(error->fromServer) << c.name;
        EXPECT_EQ(error->errorCode, -1) << c.name;
    }
    testsupport::processEvents();
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_TRUE(prompts->requests().isEmpty()) << "local input errors are not shown";
}

TEST_F(SyncPollTest, AKeyPageWithoutTheNextPageFlagReadsAsTheLast)
{
    cloud->routeJson(kKeys, ok(QJsonObject{{QStringLiteral("postBackKey"), QStringLiteral("pbk-9")}}));
    std::optional<std::int32_t> next;
    qsizetype count = -1;
    VQNMainHttpManager::requestQuerySyncEntityKeysWithPostBackKey(
        QStringLiteral("pbk-0"),
        [&](std::int32_t n, const QList<std::shared_ptr<VQSyncEntityKey>>& page, const QString&) {
            next = n;
            count = page.size();
        },
        nullptr);
    wait([&] { return next.has_value(); });
    EXPECT_EQ(*next, 0);
    EXPECT_EQ(count, 0);
}

TEST_F(SyncPollTest, AreaConfigurationAnswersOffTheMainThread)
{
    std::atomic<int> state{0};
    std::atomic<bool> onMain{true};
    VQNMainHttpManager::requestQueryAreaDomainConfigWithAcount(
        QStringLiteral("demo"),
        [&] {
            onMain = QThread::currentThread() == qApp->thread();
            state = 1;
        },
        [&](const VQError&) { state = 2; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(onMain);
}

} // namespace
