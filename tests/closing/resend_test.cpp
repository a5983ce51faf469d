// What the device recorded while the cloud was out of reach goes up later:
// unsent orders first, then the oldest unreported reversal, then the stored
// handovers newest first; and the pending cashier sign-ins, oldest first.
#include "UploadFixture.h"

#include "account/VQCashierDao.h"
#include "api/ReachabilitySource.h"
#include "api/VQError.h"
#include "api/VQNetworkDetection.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQNHandoverLocalHistoryDao.h"
#include "platform/foundation/UserDefaults.h"
#include "support/cloud/CashierRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>

namespace closingresendtest {

const QString kHandoverPath = QStringLiteral("auth/pad/cashier/handover");
const QString kSigninPath = QStringLiteral("auth/pad/cashier/signin");

// The network as the test sets it.
class SwitchableNetwork final : public ReachabilitySource {
public:
    void start(Report report) override { report(status); }
    std::int64_t currentStatus() const override { return status; }
    std::atomic<std::int64_t> status{2};
};

// Every message logged while it lives.
class CapturedLog {
public:
    CapturedLog() { previous_ = qInstallMessageHandler(&CapturedLog::handle); }
    ~CapturedLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        lines().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

class ResendTest : public UploadTest {
public:
    void SetUp() override
    {
        UploadTest::SetUp();
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
        network = std::make_shared<SwitchableNetwork>();
        ReachabilitySource::install(network);
        testsupport::installCashierRoutes(*cloud);
        signIn();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQCashierDao::saveJsonData(QJsonObject{{QStringLiteral("uid"), 501},
                                                               {QStringLiteral("jobNumber"), QStringLiteral("1001")},
                                                               {QStringLiteral("password"), QStringLiteral("8888")},
                                                               {QStringLiteral("enable"), true}},
                                                   db));
        });
    }

    void TearDown() override
    {
        VQCashierSigninAndSignoutSubmission::clearPendingSignins();
        UploadTest::TearDown();
    }

    static void storeHandover(const char* cashierUid, int loginHour, bool sent = false,
                              const std::optional<QString>& revolving = std::nullopt)
    {
        const QDateTime login(QDate(2026, 12, 1), QTime(loginHour, 0));
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `VQNHandoverLocalHistory`(`_ID`,`_cashierUid`,`_cashierLoginDateTime`,"
                               "`_cashierLogoutDateTime`,`_sent`,`_revolvingAmount`) values(?,?,?,?,?,?)"),
                QVariantList{QStringLiteral("%1-%2").arg(QLatin1String(cashierUid)).arg(loginHour),
                             QLatin1String(cashierUid), login, login.addSecs(3600), sent ? 1 : 0,
                             revolving ? QVariant(*revolving) : QVariant()}));
        });
    }

    // A paid, uploaded order reversed on the device, the cloud not yet told.
    static void storeReversal(std::int64_t uid, int minutes)
    {
        auto order = paidOrder(uid, 1, minutes);
        order->sent = VQOrderDao::kSentDone;
        order->reversed = true;
        ASSERT_TRUE(save(*order));
    }

    static QStringList unsentHandovers()
    {
        QStringList uids;
        for (const auto& record : VQNHandoverLocalHistoryDao::findAllUnsent())
            uids << record.cashierUid;
        return uids;
    }

    // The resend traffic in order: "tickets", "reverse <uid>", "handover <cashier uid>".
    QStringList sent() const
    {
        QStringList seen;
        for (const auto& request : cloud->requests()) {
            const QJsonObject body = request.json();
            if (testsupport::StandinCloud::pathMatches(request.path, QStringLiteral("pos/v1/ticket/add")))
                seen << QStringLiteral("tickets");
            else if (testsupport::StandinCloud::pathMatches(request.path, QStringLiteral("auth/tickets/reverse/v2")))
                seen << QStringLiteral("reverse %1").arg(body.value(QStringLiteral("reverTicketItems"))
                                                             .toArray()
                                                             .first()
                                                             .toObject()
                                                             .value(QStringLiteral("ticketUid"))
                                                             .toInteger());
            else if (testsupport::StandinCloud::pathMatches(request.path, kHandoverPath))
                seen << QStringLiteral("handover %1").arg(body.value(QStringLiteral("cashierUid")).toString());
        }
        return seen;
    }

    // Lets every pass started so far run to its end.
    void settle()
    {
        int requests = -1;
        while (requests != cloud->requestCount()) {
            requests = cloud->requestCount();
            runUntil([] { return false; }, 2);
            VQCashierSigninAndSignoutSubmission::waitForPump();
            EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
        }
    }

    static QVariantMap signin(const char* job, const char* login, const char* password = "8888")
    {
        return {{QStringLiteral("cashierJobNumber"), QLatin1String(job)},
                {QStringLiteral("cashierPassword"), QLatin1String(password)},
                {QStringLiteral("loginDateTime"), QLatin1String(login)}};
    }

    std::shared_ptr<SwitchableNetwork> network;
};

TEST_F(ResendTest, OrdersGoFirstThenReversalsOldestFirstThenHandoversNewestFirstEachOnce)
{
    storeUnsent(2);
    storeReversal(11, 30);
    storeReversal(12, 40);
    storeHandover("501", 9, false, QStringLiteral("100.5"));
    storeHandover("502", 10);
    storeHandover("503", 8, true);

    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(runUntil([&] { return sent().size() >= 5; }));
    settle();
    EXPECT_EQ(sent(), (QStringList{"tickets", "reverse 11", "reverse 12", "handover 502", "handover 501"}));
    EXPECT_TRUE(unsentHandovers().isEmpty());
    EXPECT_TRUE(VQOrderDao::findReversedOrder().isEmpty());
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `VQNHandoverLocalHistory`")).toInt(), 3);
    EXPECT_EQ(cell(QStringLiteral("select count(*) from `VQNHandoverLocalHistory` where `_sent`=1")).toInt(), 3);

    // The resent body: text uid, the stored float, the store password signed with, not sent.
    const auto handovers = cloud->requests(kHandoverPath);
    ASSERT_EQ(handovers.size(), 2);
    const QJsonObject older = handovers.last().json();
    EXPECT_EQ(older.value(QStringLiteral("cashierUid")), QJsonValue(QStringLiteral("501")));
    EXPECT_EQ(older.value(QStringLiteral("revolvingAmount")), QJsonValue(QStringLiteral("100.5")));
    EXPECT_EQ(older.value(QStringLiteral("startDatetime")), QJsonValue(QStringLiteral("2026-12-01 09:00:00")));
    EXPECT_EQ(older.value(QStringLiteral("endDatetime")), QJsonValue(QStringLiteral("2026-12-01 10:00:00")));
    EXPECT_FALSE(older.contains(QStringLiteral("password")));
    EXPECT_FALSE(handovers.first().json().contains(QStringLiteral("revolvingAmount")));
    EXPECT_TRUE(handovers.last().signatureValid) << handovers.last().problems.join(u'\n').toStdString();

    // Nothing is sent twice.
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    settle();
    EXPECT_EQ(sent().size(), 5);
}

TEST_F(ResendTest, RefusedHandoverEndsThePassAndLeavesItAndTheOlderOnesUnsent)
{
    storeHandover("501", 9);
    storeHandover("502", 10);
    storeHandover("503", 11);
    auto refuse = std::make_shared<std::atomic<bool>>(true);
    cloud->route(kHandoverPath + u'/', [refuse](const testsupport::StandinCloud::Request& request) {
        const bool refused = *refuse && request.json().value(QStringLiteral("cashierUid")).toString() == "502";
        return testsupport::StandinCloud::Answer::json(
            refused ? QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")},
                                  {QStringLiteral("errorCode"), 2001},
                                  {QStringLiteral("errorMsg"), QStringLiteral("refused")}}
                    : QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}});
    });

    VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignout({}, true);
    settle();
    EXPECT_EQ(sent(), (QStringList{"handover 503", "handover 502"}));
    EXPECT_EQ(unsentHandovers(), (QStringList{"502", "501"}));

    *refuse = false;
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    settle();
    EXPECT_EQ(sent(), (QStringList{"handover 503", "handover 502", "handover 502", "handover 501"}));
    EXPECT_TRUE(unsentHandovers().isEmpty());
}

TEST_F(ResendTest, NothingIsSentWhileTheNetworkIsAway)
{
    network->status = 0;
    storeUnsent(1);
    VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(signin("1001", "2026-12-01 09:00:00"), true);
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignout({}, true);
    std::atomic<bool> completed{false};
    VQCashierSigninAndSignoutSubmission::requestCashierSigninListWithCompleteBlock(
        [&] { completed = true; }, [](const VQError&) { ADD_FAILURE() << "no failure while offline"; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return completed.load(); }));
    settle();
    EXPECT_EQ(cloud->requestCount(QStringLiteral("pos/v1/ticket/add")), 0);
    EXPECT_EQ(cloud->requestCount(kSigninPath), 0);
    EXPECT_EQ(VQCashierSigninAndSignoutSubmission::pendingSignins().size(), 1);

    // The way back in: the installed hook runs the sign-ins and the resend.
    storeHandover("501", 9);
    VQCashierSigninAndSignoutSubmission::installNetworkResend(true);
    network->status = 2;
    VQNetworkDetection::sharedInstance().updateAvailability(2);
    ASSERT_TRUE(runUntil([&] { return cloud->requestCount(kHandoverPath) == 1; }));
    settle();
    VQNetworkDetection::setResendQueuedSignins(nullptr);
    EXPECT_EQ(cloud->requestCount(kSigninPath), 1);
    EXPECT_EQ(sent(), (QStringList{"tickets", "handover 501"}));
    EXPECT_TRUE(VQCashierSigninAndSignoutSubmission::pendingSignins().isEmpty());
}

TEST_F(ResendTest, SigninsGoOldestFirstUnknownCashiersAreDroppedRefusalsWaitAndPasswordsStayOutOfDefaultsAndLogs)
{
    CapturedLog log;
    network->status = 0;
    const QVariantMap gone = signin("x2002", "2026-12-01 08:00:00", "s3cretGone");
    const QVariantMap first = signin("1001", "2026-12-01 09:00:00", "8888");
    const QVariantMap second = signin("1001", "2026-12-01 10:00:00", "8888");
    for (const QVariantMap& entry : {gone, first, second})
        VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(entry, true);
    // The same entry again, its job number in other letters: still three.
    VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(signin("X2002", "2026-12-01 08:00:00"), true);
    ASSERT_EQ(VQCashierSigninAndSignoutSubmission::pendingSignins().size(), 3);
    testsupport::processEvents(); // the reachability checks of the updates, while offline
    const QString defaults =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(
                                            {{QStringLiteral("x"), platform::UserDefaults::standard().object(
                                                                       QStringLiteral("CashierInfoListForNoSignin"))}}))
                              .toJson());
    EXPECT_FALSE(defaults.contains(QStringLiteral("s3cretGone")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("8888")));
    network->status = 2;

    // A pass drops the entry of a cashier this device no longer has, sending nothing.
    std::atomic<int> completes{0};
    VQCashierSigninAndSignoutSubmission::requestCashierSigninListWithCompleteBlock([&] { ++completes; }, {});
    ASSERT_TRUE(testsupport::waitUntil([&] { return completes == 1; }));
    EXPECT_EQ(cloud->requestCount(kSigninPath), 0);
    ASSERT_EQ(VQCashierSigninAndSignoutSubmission::pendingSignins().size(), 2);

    // A refusal keeps the entry and is not sent again by itself.
    cloud->injectFault(kSigninPath, testsupport::StandinCloud::Fault::error(2001, QStringLiteral("refused")));
    std::atomic<int> failures{0};
    VQCashierSigninAndSignoutSubmission::requestCashierSigninListWithCompleteBlock(
        [&] { ++completes; }, [&](const VQError&) { ++failures; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return failures == 1; }));
    settle();
    EXPECT_EQ(cloud->requestCount(kSigninPath), 1);
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(VQCashierSigninAndSignoutSubmission::pendingSignins().size(), 2);

    // Accepted: the next entry follows on its own, and the list empties.
    VQCashierSigninAndSignoutSubmission::requestCashierSigninListWithCompleteBlock([&] { ++completes; }, {});
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(kSigninPath) == 3; }, 15000));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return VQCashierSigninAndSignoutSubmission::pendingSignins().isEmpty(); }, 15000));
    settle();
    const auto requests = cloud->requests(kSigninPath);
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].json().value(QStringLiteral("loginDateTime")), QJsonValue(QStringLiteral("2026-12-01 09:00:00")));
    EXPECT_EQ(requests[2].json().value(QStringLiteral("loginDateTime")), QJsonValue(QStringLiteral("2026-12-01 10:00:00")));
    EXPECT_TRUE(requests[2].signatureValid) << requests[2].problems.join(u'\n').toStdString();
    EXPECT_FALSE(requests[2].json().contains(QStringLiteral("password")));

    for (const QString& line : CapturedLog::lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("8888"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("s3cretGone"))) << line.toStdString();
    }
}

} // namespace closingresendtest
