#include "FacadeFixture.h"

#include "api/VQAPISettings.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderRequest.h"
#include "orders/VQProductThirdOrderRequest.h"
#include "orders/VQThirdProductOrder.h"
#include "support/cloud/OnlineOrderRoutes.h"

#include <QThread>

#include <mutex>

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;

bool onMain()
{
    return QThread::currentThread() == qApp->thread();
}

// What a state change handed back, and where.
struct StateOutcome {
    std::mutex mutex;
    int completions = 0;
    int failures = 0;
    std::int32_t state = -100;
    QString orderNo = QStringLiteral("unset");
    bool isDirty = true;
    std::optional<VQError> error;
    bool anyOnMain = false;

    void completed(std::int32_t s, const QString& no)
    {
        std::lock_guard lock(mutex);
        ++completions;
        state = s;
        orderNo = no;
        anyOnMain = anyOnMain || onMain();
    }
    void failed(const VQError& e, const QString& no, std::int32_t s)
    {
        std::lock_guard lock(mutex);
        ++failures;
        error = e;
        state = s;
        orderNo = no;
        anyOnMain = anyOnMain || onMain();
    }
    bool done()
    {
        std::lock_guard lock(mutex);
        return completions + failures > 0;
    }
    Facade::OrderStateBlock completion()
    {
        return [this](std::int32_t s, const QString& no) { completed(s, no); };
    }
    Facade::OrderStateFailureBlock failure()
    {
        return [this](const VQError& e, const QString& no, std::int32_t s) { failed(e, no, s); };
    }
};

class OnlineOrdersTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::OnlineOrderBook::install(*cloud);
    }

    std::shared_ptr<testsupport::OnlineOrderBook> book;
};

QJsonObject failWith(const QJsonObject& extra)
{
    QJsonObject answer{{QStringLiteral("status"), QStringLiteral("fail")},
                       {QStringLiteral("errorCode"), 3005},
                       {QStringLiteral("message"), QStringLiteral("订单状态已变更")}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

QJsonObject result(std::int32_t state, const QString& orderNo)
{
    return QJsonObject{{QStringLiteral("result"),
                        QJsonObject{{QStringLiteral("state"), state}, {QStringLiteral("orderNo"), orderNo}}}};
}

// ---- State changes ----------------------------------------------------------

struct StateCase {
    const char* name;
    const char* path;
    std::function<void(const QString&, StateOutcome&)> call;
    std::int32_t state;
};

TEST_F(OnlineOrdersTest, EachStateChangeHandsBackTheCloudsStateOnAWorkerThread)
{
    const StateCase cases[] = {
        {"received", "pos/v1_02/order/NewOrderReceived",
         [](const QString& no, StateOutcome& o) { Facade::requestNewOrderReceived(no, o.completion(), o.failure()); }, 1},
        {"accepted", "pos/v1_02/order/neworderconfirm",
         [](const QString& no, StateOutcome& o) { Facade::requestNewOrderComfirm(no, o.completion(), o.failure()); }, 2},
        {"shipped", "pos/v1_02/order/ship",
         [](const QString& no, StateOutcome& o) { Facade::requestOrderShipping(no, o.completion(), o.failure()); }, 3},
        {"completed", "pos/v1_02/order/complete",
         [](const QString& no, StateOutcome& o) {
             Facade::requestOrderComplete(
                 no,
                 [&o](std::int32_t s, const QString& n, bool dirty) {
                     o.completed(s, n);
                     o.isDirty = dirty;
                 },
                 o.failure());
         },
         4},
        {"cancelled", "pos/v1_02/order/cancel",
         [](const QString& no, StateOutcome& o) { Facade::requestOrderCancel(no, o.completion(), o.failure()); }, -1},
    };
    book->addOrder({{QStringLiteral("orderNo"), QStringLiteral("W1")}});
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        StateOutcome outcome;
        c.call(QStringLiteral("W1"), outcome);
        wait([&] { return outcome.done(); });
        EXPECT_EQ(outcome.completions, 1);
        EXPECT_EQ(outcome.failures, 0);
        EXPECT_EQ(outcome.state, c.state);
        EXPECT_EQ(outcome.orderNo, QStringLiteral("W1"));
        EXPECT_FALSE(outcome.anyOnMain);
        EXPECT_EQ(book->stateOf(QStringLiteral("W1")), c.state);
        EXPECT_EQ(lastBody(QString::fromLatin1(c.path)),
                  (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                               {QStringLiteral("orderNo"), QStringLiteral("W1")}}));

        // An order the cloud does not know: the failure block, off the main
        // thread, with nothing and 0 read from a failed answer without "result".
        StateOutcome unknown;
        c.call(QStringLiteral("W-unknown"), unknown);
        wait([&] { return unknown.done(); });
        EXPECT_EQ(unknown.completions, 0);
        EXPECT_EQ(unknown.failures, 1);
        EXPECT_EQ(unknown.state, 0);
        EXPECT_TRUE(unknown.orderNo.isNull());
        ASSERT_TRUE(unknown.error);
        EXPECT_EQ(unknown.error->serverErrorCode, 3001);
        EXPECT_FALSE(unknown.anyOnMain);
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(OnlineOrdersTest, ASuccessWithoutResultGivesStateZeroAndNoNumber)
{
    cloud->routeJson(QStringLiteral("pos/v1_02/order/ship"), ok());
    StateOutcome outcome;
    Facade::requestOrderShipping(QStringLiteral("W1"), outcome.completion(), outcome.failure());
    wait([&] { return outcome.done(); });
    EXPECT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.state, 0);
    EXPECT_TRUE(outcome.orderNo.isNull());

    cloud->routeJson(QStringLiteral("pos/v1_02/order/complete"), ok());
    auto notice = std::make_shared<VQOrderNotice>();
    notice->orderNO = QStringLiteral("N1");
    std::optional<std::pair<std::int32_t, bool>> got;
    bool completedOnMain = false;
    Facade::requestOrderCompleteWithOrderNotice(
        notice,
        [&](std::int32_t state, bool dirty) {
            got = std::make_pair(state, dirty);
            completedOnMain = onMain();
        },
        [](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return got.has_value(); });
    EXPECT_EQ(*got, std::make_pair(0, false));
    EXPECT_TRUE(completedOnMain);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1_02/order/complete")).value(QStringLiteral("orderNo")),
              QStringLiteral("N1"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:处理中..."), QStringLiteral("hide")}));
}

TEST_F(OnlineOrdersTest, AcceptanceReportedAsAFailureWithStateFiveUnderDataIsAnAcceptance)
{
    struct Case {
        const char* name;
        QJsonObject answer;
        bool accepted;
        std::int32_t state;
        QString orderNo;
    };
    QJsonObject topLevel = result(7, QStringLiteral("TOP-7"));
    QJsonObject dataFive = topLevel;
    dataFive.insert(QStringLiteral("Data"), result(5, QStringLiteral("DATA-5")));
    QJsonObject dataThree = topLevel;
    dataThree.insert(QStringLiteral("Data"), result(3, QStringLiteral("DATA-3")));
    QJsonObject dataWithoutResult = topLevel;
    dataWithoutResult.insert(QStringLiteral("Data"), QJsonObject{{QStringLiteral("state"), 5}});
    const Case cases[] = {
        {"Data state 5", failWith(dataFive), true, 5, QStringLiteral("DATA-5")},
        {"Data state 3", failWith(dataThree), false, 7, QStringLiteral("TOP-7")},
        {"Data without result", failWith(dataWithoutResult), false, 7, QStringLiteral("TOP-7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->routeJson(QStringLiteral("pos/v1_02/order/neworderconfirm"), c.answer);
        StateOutcome outcome;
        Facade::requestNewOrderComfirm(QStringLiteral("W1"), outcome.completion(), outcome.failure());
        wait([&] { return outcome.done(); });
        EXPECT_EQ(outcome.completions, c.accepted ? 1 : 0);
        EXPECT_EQ(outcome.failures, c.accepted ? 0 : 1);
        EXPECT_EQ(outcome.state, c.state);
        EXPECT_EQ(outcome.orderNo, c.orderNo);
        EXPECT_FALSE(outcome.anyOnMain);
    }
}

TEST_F(OnlineOrdersTest, BodiesCarryOnlyWhatIsThere)
{
    // No order number: only the account goes.
    StateOutcome outcome;
    Facade::requestNewOrderReceived(QString(), outcome.completion(), outcome.failure());
    wait([&] { return outcome.done(); });
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1_02/order/NewOrderReceived")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));

    // The pay screen's own body goes exactly as given: no account added.
    cloud->routeJson(QStringLiteral("pos/v1_02/order/complete"), ok());
    bool succeeded = false;
    bool succeededOnMain = false;
    Facade::requestOrderComplete(
        QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("W9")}, {QStringLiteral("cash"), 1}},
        [&] {
            succeeded = true;
            succeededOnMain = onMain();
        },
        [](const VQError&) { ADD_FAILURE() << "failure block"; });
    wait([&] { return succeeded; });
    EXPECT_TRUE(succeededOnMain);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1_02/order/complete")),
              (QJsonObject{{QStringLiteral("orderNo"), QStringLiteral("W9")}, {QStringLiteral("cash"), 1}}));
}

// ---- The store's own poll ---------------------------------------------------

struct PollOutcome {
    std::mutex mutex;
    bool done = false;
    bool succeeded = false;
    bool onMainThread = true;
    QString time;
    Facade::ProductOrderList orders;
    Facade::ThirdProductOrderList thirdOrders;
    std::optional<VQError> error;

    bool finished()
    {
        std::lock_guard lock(mutex);
        return done;
    }
    Facade::UnCompleteOrdersBlock own()
    {
        return [this](const QString& t, const Facade::ProductOrderList& list) {
            std::lock_guard lock(mutex);
            EXPECT_FALSE(done) << "a second block";
            time = t;
            orders = list;
            succeeded = true;
            onMainThread = onMain();
            done = true;
        };
    }
    Facade::UnCompleteThirdOrdersBlock partner()
    {
        return [this](const QString& t, const Facade::ThirdProductOrderList& list) {
            std::lock_guard lock(mutex);
            EXPECT_FALSE(done) << "a second block";
            time = t;
            thirdOrders = list;
            succeeded = true;
            onMainThread = onMain();
            done = true;
        };
    }
    Facade::FailureBlock failure()
    {
        return [this](const VQError& e) {
            std::lock_guard lock(mutex);
            EXPECT_FALSE(done) << "a second block";
            error = e;
            onMainThread = onMain();
            done = true;
        };
    }
};

const QString kOwnPoll = QStringLiteral("pos/v1/productOrder/queryUnCompleteOrdersIncludeCancelOrder");

TEST_F(OnlineOrdersTest, OwnPollSendsTheStartTimeOnlyWhenThereIsOneAndConvertsTheOrders)
{
    book->addOrder({{QStringLiteral("orderNo"), QStringLiteral("W1")},
                    {QStringLiteral("id"), 9007199254740993LL},
                    {QStringLiteral("state"), 1},
                    {QStringLiteral("logisticsPlatform"), QStringLiteral("ShunFeng")},
                    {QStringLiteral("orderItems"),
                     QJsonArray{QJsonObject{{QStringLiteral("productName"), QStringLiteral("奶茶")},
                                            {QStringLiteral("productQuantity"), 1.5},
                                            {QStringLiteral("productSellPrice"), 12.3}}}}});
    book->addOrder({{QStringLiteral("orderNo"), QStringLiteral("W2")}, {QStringLiteral("state"), 4}});
    book->setNextQueryStartTime(QStringLiteral("2026-12-17 09:00:00"));

    struct Case {
        const char* name;
        std::shared_ptr<VQProductOrderRequest> request;
        std::optional<QString> startTime;
    };
    auto withoutTime = std::make_shared<VQProductOrderRequest>();
    auto withTime = std::make_shared<VQProductOrderRequest>();
    withTime->startTime = QStringLiteral("2026-12-17 08:00:00");
    const Case cases[] = {{"no record", nullptr, std::nullopt},
                          {"no start time", withoutTime, std::nullopt},
                          {"start time", withTime, QStringLiteral("2026-12-17 08:00:00")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PollOutcome outcome;
        Facade::requestUnCompleteOrders(c.request, outcome.own(), outcome.failure());
        wait([&] { return outcome.finished(); });
        ASSERT_TRUE(outcome.succeeded);
        EXPECT_FALSE(outcome.onMainThread);
        QJsonObject expected{{QStringLiteral("account"), QStringLiteral("demo")}};
        if (c.startTime)
            expected.insert(QStringLiteral("startTime"), *c.startTime);
        EXPECT_EQ(lastBody(kOwnPoll), expected);
        EXPECT_EQ(outcome.time, QStringLiteral("2026-12-17 09:00:00"));
        ASSERT_EQ(outcome.orders.size(), 1);
        const VQProductOrder& order = *outcome.orders.first();
        EXPECT_EQ(order.orderNo, QStringLiteral("W1"));
        EXPECT_EQ(order.orderID, 9007199254740993LL);
        EXPECT_EQ(order.logisticsPlatform, QStringLiteral("ShunFeng"));
        ASSERT_EQ(order.orderItems.size(), 1);
        EXPECT_EQ(order.orderItems.first()->productQuantity, platform::Decimal::fromString(QStringLiteral("1.5")));
        EXPECT_EQ(order.orderItems.first()->productSellPrice, platform::Decimal::fromString(QStringLiteral("12.3")));
    }
}

TEST_F(OnlineOrdersTest, AFailedOwnPollReachesOnlyTheFailureBlockOnAWorkerAndShowsNothing)
{
    cloud->injectFault(kOwnPoll, StandinCloud::Fault::error(2001, QStringLiteral("系统繁忙")));
    PollOutcome outcome;
    Facade::requestUnCompleteOrders(nullptr, outcome.own(), outcome.failure());
    wait([&] { return outcome.finished(); });
    EXPECT_FALSE(outcome.succeeded);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->serverErrorCode, 2001);
    EXPECT_FALSE(outcome.onMainThread);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

// ---- The partner chain's poll -------------------------------------------------

class PartnerPollTest : public OnlineOrdersTest {
protected:
    void SetUp() override
    {
        OnlineOrdersTest::SetUp();
        StandinCloud::Options options;
        options.partner = true;
        partner = std::make_unique<StandinCloud>(options);
        service = testsupport::PartnerOrderService::install(*partner);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_ORDER_SERVICE_URL"), partner->baseUrl());
    }

    void TearDown() override
    {
        OnlineOrdersTest::TearDown();
        service.reset();
        partner.reset();
    }

    static QJsonObject announcement(const char* orderNo, qint64 timestamp)
    {
        return QJsonObject{{QStringLiteral("order_no"), QString::fromLatin1(orderNo)},
                           {QStringLiteral("timestamp"), timestamp},
                           {QStringLiteral("app_id"), QStringLiteral("zqv")}};
    }

    PollOutcome& poll(const std::shared_ptr<VQProductThirdOrderRequest>& request)
    {
        outcome = std::make_unique<PollOutcome>();
        Facade::requestUnCompleteThirdOrders(request, outcome->partner(), outcome->failure());
        wait([&] { return outcome->finished(); });
        return *outcome;
    }

    QStringList orderNumbers() const
    {
        QStringList numbers;
        for (const auto& order : outcome->thirdOrders)
            numbers << order->orderNo;
        return numbers;
    }

    const QString kPoll = QStringLiteral("zqv/order/pollingOrders");
    std::unique_ptr<StandinCloud> partner;
    std::shared_ptr<testsupport::PartnerOrderService> service;
    std::unique_ptr<PollOutcome> outcome;
};

TEST_F(PartnerPollTest, OrdersArriveSortedByTimestampEachWithItsDetailFetchedInThatOrder)
{
    service->setOrders({announcement("P30", 30), announcement("P10", 10), announcement("P20", 20)},
                       QStringLiteral("2026-12-17 10:00:00"));
    auto request = std::make_shared<VQProductThirdOrderRequest>();
    request->maxtime = QStringLiteral("2026-12-17 07:00:00");
    PollOutcome& result = poll(request);
    ASSERT_TRUE(result.succeeded);
    EXPECT_FALSE(result.onMainThread);
    EXPECT_EQ(result.time, QStringLiteral("2026-12-17 10:00:00"));
    EXPECT_EQ(orderNumbers(), (QStringList{QStringLiteral("P10"), QStringLiteral("P20"), QStringLiteral("P30")}));
    EXPECT_EQ(service->detailRequests(), orderNumbers());
    for (const auto& order : result.thirdOrders) {
        ASSERT_TRUE(order->thirdProductOrderInfo) << order->orderNo.toStdString();
        EXPECT_EQ(order->thirdProductOrderInfo->value(QStringLiteral("goods")),
                  QString(QStringLiteral("goods of ") + order->orderNo));
    }

    // Another party: no cloud key, no signature, no password; the start time
    // as the previous answer gave it.
    const auto sent = partner->requests(kPoll);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent.first().hasHeader("apiKey"));
    EXPECT_FALSE(sent.first().hasHeader("data-token-signature"));
    EXPECT_FALSE(sent.first().hasHeader("data-signature"));
    EXPECT_EQ(sent.first().json(), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                                                {QStringLiteral("startTime"), QStringLiteral("2026-12-17 07:00:00")}}));
    EXPECT_EQ(cloud->requestCount(), 0);
}

TEST_F(PartnerPollTest, WithoutAPreviousMaxTimeThePollStartsAtTheStartOfToday)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(15, 4, 5)));
    auto empty = std::make_shared<VQProductThirdOrderRequest>();
    empty->maxtime = QStringLiteral("");
    for (const auto& request : {std::shared_ptr<VQProductThirdOrderRequest>(), std::make_shared<VQProductThirdOrderRequest>(), empty}) {
        partner->clearRequests();
        service->setOrders({}, QStringLiteral("MAX"));
        PollOutcome& result = poll(request);
        ASSERT_TRUE(result.succeeded);
        EXPECT_EQ(partner->requests(kPoll).value(0).json().value(QStringLiteral("startTime")),
                  QStringLiteral("2026-12-17 00:00:00"));
        // No orders: the max time and an empty list, no detail asked.
        EXPECT_EQ(result.time, QStringLiteral("MAX"));
        EXPECT_TRUE(result.thirdOrders.isEmpty());
        EXPECT_FALSE(result.onMainThread);
    }
    EXPECT_TRUE(service->detailRequests().isEmpty());
}

TEST_F(PartnerPollTest, AFailedDetailEndsTheWalkButThePollStillSucceeds)
{
    service->setOrders({announcement("P1", 1), announcement("P2", 2), announcement("P3", 3)}, QStringLiteral("M"));
    service->failDetailOf(QStringLiteral("P2"));
    PollOutcome& result = poll(nullptr);
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(service->detailRequests(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    ASSERT_EQ(result.thirdOrders.size(), 3);
    EXPECT_TRUE(result.thirdOrders.at(0)->thirdProductOrderInfo.has_value());
    EXPECT_FALSE(result.thirdOrders.at(1)->thirdProductOrderInfo.has_value());
    EXPECT_FALSE(result.thirdOrders.at(2)->thirdProductOrderInfo.has_value());
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(PartnerPollTest, APartnersLoginCodeIsJustAFailureNeverThePasswordPrompt)
{
    for (const int code : {1027, 1028, 1032}) {
        SCOPED_TRACE(code);
        partner->injectFault(kPoll, StandinCloud::Fault::error(code, QStringLiteral("登录失效")));
        PollOutcome& result = poll(nullptr);
        EXPECT_FALSE(result.succeeded);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->serverErrorCode, code);
        EXPECT_FALSE(result.onMainThread);
    }
    EXPECT_TRUE(prompts->requests().isEmpty());
    // Neither a token refresh nor a sign-in went to the cloud.
    EXPECT_EQ(cloud->requestCount(), 0);
    EXPECT_EQ(partner->requestCount(kPoll), 3);
}

} // namespace
