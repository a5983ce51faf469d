// Uploading finished orders against the stand-in cloud: batches, marks after
// acceptance, lost answers, refusals and the pump's reversal resend.
#include "UploadFixture.h"

#include "api/ReachabilitySource.h"
#include "platform/foundation/Keychain.h"
#include "sale/upload/OrderUploadReservations.h"
#include "support/LogGuard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QThreadPool>

namespace {

class UploadServiceTest : public UploadTest {
public:
    static std::int64_t sentCount(int sent)
    {
        return cell(QStringLiteral("select count(1) from 'order' where `sent`=?"), {sent}).toLongLong();
    }
    QList<QList<std::int64_t>> batches() const
    {
        QList<QList<std::int64_t>> result;
        for (const auto& request : cloud->requests(QStringLiteral("pos/v1/ticket/add"))) {
            QList<std::int64_t> uids;
            for (const QJsonValue& ticket : request.json().value(QStringLiteral("tickets")).toArray())
                uids.append(ticket.toObject().value(QStringLiteral("uid")).toInteger());
            result.append(uids);
        }
        return result;
    }
};

TEST_F(UploadServiceTest, BacklogGoesInBatchesOfTenNewestFirstOneSecondApart)
{
    signIn();
    storeUnsent(25);
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentCount(1) == 10; }, 15000));
    // The next batch waits for the pause.
    testsupport::waitUntil([] { return false; }, 300);
    EXPECT_EQ(tickets(), 1);
    ASSERT_TRUE(runUntil([&] { return sentCount(1) == 25 && notices().size() == 3; }));

    const auto sent = batches();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], (QList<std::int64_t>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
    EXPECT_EQ(sent[1].first(), 15);
    EXPECT_EQ(sent[2], (QList<std::int64_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(book->tickets().size(), 25);
    EXPECT_EQ(notices(), (QList<bool>{true, true, true}));
}

// A till with few cores has few pool threads: batches that wait for the one
// upload under way must not hold them, or the answer that frees it never runs.
TEST_F(UploadServiceTest, BatchesWaitingForTheUploadHoldNoPoolThread)
{
    signIn();
    storeUnsent(3);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    for (int i = 1; i <= 3; ++i)
        VQOrderService::sendOrder(paidOrder(i, 1, i));
    const bool allSent = testsupport::waitUntil([&] { return sentCount(1) == 3; }, 15000);
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(allSent);
    EXPECT_EQ(tickets(), 3);
    EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
}

TEST_F(UploadServiceTest, LostAnswerIsResentWithoutDoublingASale)
{
    signIn();
    storeUnsent(25);
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    // The first batch is answered; the second is stored, but its answer is lost.
    cloud->injectFault(QStringLiteral("pos/v1/ticket/add"), testsupport::StandinCloud::Fault::delay(0));
    cloud->injectFault(QStringLiteral("pos/v1/ticket/add"), testsupport::StandinCloud::Fault::truncated());
    testsupport::ExpectedLog refused(QStringLiteral("ledrix."), QString());
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(runUntil([&] { return sentCount(0) == 0; }, 60));

    EXPECT_EQ(book->tickets().size(), 25);
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(book->storedCount(paidOrder(i)->sn), 1) << i;
    // What the cloud took with the lost answer is settled by its duplicate refusal.
    EXPECT_EQ(sentCount(1) + sentCount(2), 25);
    EXPECT_GE(sentCount(1), 15);
    EXPECT_TRUE(notices().contains(false));
}

TEST_F(UploadServiceTest, WrongStorePasswordPromptsAndTheLoginResends)
{
    signIn();
    storeUnsent(2);
    cloud->injectFault(QStringLiteral("pos/v1/ticket/add"), testsupport::StandinCloud::Fault::error(1021, QStringLiteral("密码错误")));
    prompts->answerText(QString());                    // empty: asked again
    prompts->answerText(QStringLiteral("123456"));
    testsupport::ExpectedLog refused(QStringLiteral("ledrix."), QString());
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentCount(1) == 2; }, 15000));

    const auto asked = prompts->requests(testsupport::ScriptedPrompts::Kind::Text);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].secure);
    EXPECT_EQ(asked[0].message, QStringLiteral("上传单据过程中账户密码错误，请输入正确的密码"));
    EXPECT_EQ(tickets(), 2);
    EXPECT_EQ(platform::Keychain::getString(QStringLiteral("vq_user_password")).value_or(QString()),
              QStringLiteral("123456"));
    EXPECT_TRUE(cell(QStringLiteral("select `value` from `option` where `key`='vq_user_password'")).isNull());
    // No notice for a refused password; one for the accepted batch.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notices().isEmpty(); }, 5000));
    EXPECT_EQ(notices(), (QList<bool>{true}));
}

TEST_F(UploadServiceTest, TenServerFailuresStopTheRetry)
{
    signIn();
    storeUnsent(1);
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    for (int i = 0; i < 12; ++i)
        cloud->injectFault(QStringLiteral("pos/v1/ticket/add"), testsupport::StandinCloud::Fault::error(5000));
    testsupport::ExpectedLog refused(QStringLiteral("ledrix."), QString());
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(runUntil([&] { return notices().size() == 10; }, 40));
    for (int i = 0; i < 5; ++i)
        platform::Clock::advanceSeconds(1.0);
    testsupport::waitUntil([] { return false; }, 500);
    EXPECT_EQ(tickets(), 10);
    EXPECT_EQ(notices(), QList<bool>(10, false));
    EXPECT_EQ(sentCount(0), 1);
}

TEST_F(UploadServiceTest, DuplicateSerialIsMarkedAndTheRestGoesOn)
{
    signIn();
    storeUnsent(3);
    // The cloud already holds order 2 (sent before the till forgot it).
    auto held = paidOrder(2, 1, 2);
    testsupport::ExpectedLog refused(QStringLiteral("ledrix."), QString());
    VQOrderService::sendOrder(held);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentCount(1) == 1; }, 15000));
    exec(QStringLiteral("update 'order' set `sent`=0 where `uid`='2'"));

    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentCount(0) == 0; }, 20000));
    EXPECT_EQ(VQOrderDao::findByUid(2)->sent, VQOrderDao::kSentDuplicate);
    EXPECT_EQ(VQOrderDao::findByUid(1)->sent, VQOrderDao::kSentDone);
    EXPECT_EQ(VQOrderDao::findByUid(3)->sent, VQOrderDao::kSentDone);
    EXPECT_EQ(book->storedCount(held->sn), 1);
    EXPECT_EQ(VQOrderService::retryTimes(), 0);
}

TEST_F(UploadServiceTest, PlatformOrdersGoUpWithTheSumOfTheirLines)
{
    signIn();
    // A delivery-platform order charged 25 whose lines come to 17.5, and a
    // counter sale whose amount stands as it is.
    auto platformOrder = paidOrder(1, 2, 1);
    platformOrder->orderSource = QStringLiteral("MEITUAN_WAIMAI");
    platformOrder->items.last()->netAmount = dec("7.5");
    platformOrder->netAmount = dec("25");
    platformOrder->realReceiveAmount = dec("25");
    platformOrder->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{payment("美团", 21, "25"),
                                                                            payment("现金", 1, "0")};
    auto counter = paidOrder(2, 2, 2);
    counter->items.last()->netAmount = dec("7.5");
    VQOrderService::sendOrderList({counter, platformOrder});
    ASSERT_TRUE(testsupport::waitUntil([&] { return tickets() == 1 && notices().size() == 1; }, 15000));

    const auto sent = cloud->requests(QStringLiteral("pos/v1/ticket/add")).first().json();
    QMap<qint64, QJsonObject> byUid;
    for (const QJsonValue& ticket : sent.value(QStringLiteral("tickets")).toArray())
        byUid.insert(ticket.toObject().value(QStringLiteral("uid")).toInteger(), ticket.toObject());
    const QJsonObject platformTicket = byUid.value(1);
    EXPECT_EQ(platformTicket.value(QStringLiteral("totalAmount")).toString(), QStringLiteral("17.5"));
    const QJsonArray payments = platformTicket.value(QStringLiteral("ticketpayments")).toArray();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_DOUBLE_EQ(payments.at(0).toObject().value(QStringLiteral("amount")).toDouble(), 17.5);
    EXPECT_DOUBLE_EQ(payments.at(1).toObject().value(QStringLiteral("amount")).toDouble(), 0);
    EXPECT_EQ(byUid.value(2).value(QStringLiteral("totalAmount")).toString(), QStringLiteral("20"));
}

// A network whose status the test sets; it never reports by itself.
class SetNetwork final : public ReachabilitySource {
public:
    void start(Report) override {}
    std::int64_t currentStatus() const override { return status; }
    std::int64_t status = -1;
};

TEST_F(UploadServiceTest, OrdersWaitWhileTheNetworkIsDown)
{
    signIn();
    storeUnsent(3);
    auto network = std::make_shared<SetNetwork>();
    ReachabilitySource::install(network);
    network->status = 0;
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    VQCashierSigninAndSignoutSubmission::waitForPump();
    EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
    testsupport::waitUntil([] { return false; }, 300);
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(sentCount(0), 3);

    // Back on Wi-Fi the pump sends them.
    network->status = 2;
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    EXPECT_TRUE(testsupport::waitUntil([&] { return sentCount(1) == 3; }, 15000));
    ReachabilitySource::install(nullptr);
}

class RecordingReservations : public OrderUploadReservations {
public:
    QList<PendingRow> pendingRows(std::int64_t link) override
    {
        std::lock_guard lock(mutex);
        QList<PendingRow> result;
        for (const auto& row : rows)
            if (row.appointmentTicketUID == link)
                result.append(row);
        return result;
    }
    void deleteWithReservationUid(const QString& uid) override
    {
        std::lock_guard lock(mutex);
        rows.removeIf([&](const PendingRow& row) { return row.reservationUid == uid; });
    }
    std::mutex mutex;
    QList<PendingRow> rows;
};

TEST_F(UploadServiceTest, ReservationCompletionIsReportedBeforeTheBatch)
{
    signIn();
    auto reservations = std::make_shared<RecordingReservations>();
    reservations->rows = {{QStringLiteral("R1"), 7788}, {QStringLiteral("R9"), 9999}};
    OrderUploadReservations::install(reservations);
    auto order = paidOrder(1, 1);
    order->appointmentTicketUId = QStringLiteral("7788");
    ASSERT_TRUE(save(*order));

    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sentCount(1) == 1; }, 15000));
    OrderUploadReservations::install(nullptr);

    const auto requests = cloud->requests();
    qsizetype completion = -1;
    qsizetype ticket = -1;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        if (requests[i].path.contains(QStringLiteral("completeAppointment")))
            completion = i;
        if (requests[i].path.contains(QStringLiteral("ticket/add")))
            ticket = i;
    }
    ASSERT_GE(completion, 0);
    EXPECT_LT(completion, ticket);
    ASSERT_EQ(book->completions().size(), 1);
    EXPECT_EQ(book->completions()[0].value(QStringLiteral("uid")).toString(), QStringLiteral("R1"));
    EXPECT_EQ(book->completions()[0].value(QStringLiteral("ticketUid")).toInteger(), 7788);
    ASSERT_EQ(reservations->rows.size(), 1);
    EXPECT_EQ(reservations->rows[0].reservationUid, QStringLiteral("R9"));
}

TEST_F(UploadServiceTest, PumpResendsTheOldestPendingReversalWithEmptyRemark)
{
    signIn();
    for (std::int64_t uid : {1, 2}) {
        auto order = paidOrder(uid, 1, static_cast<int>(uid));
        order->sent = VQOrderDao::kSentDone;
        order->reversed = true;
        ASSERT_TRUE(save(*order));
    }
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    ASSERT_TRUE(testsupport::waitUntil([&] { return book->reversals().size() == 2; }, 15000));
    ASSERT_TRUE(testsupport::waitUntil([&] { return VQOrderDao::findReversedOrder().isEmpty(); }, 5000));
    EXPECT_EQ(book->reversals()[0].value(QStringLiteral("ticketUid")).toInteger(), 1); // oldest first
    EXPECT_EQ(book->reversals()[0].value(QStringLiteral("remark")).toString(), QString());
    EXPECT_EQ(tickets(), 0);
}

} // namespace
