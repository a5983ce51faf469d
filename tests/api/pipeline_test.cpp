#include "ApiFixture.h"

#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQPayAPIService.h"
#include "api/VQParametersCoding.h"

#include <QTcpServer>
#include <QThreadPool>

#include <limits>
#include <stdexcept>

namespace {

using testsupport::StandinCloud;
using PipelineTest = ApiTest;

TEST_F(PipelineTest, RequestsPassOneAtATimeWithoutHoldingThreads)
{
    signIn();
    cloud->clearRequests();
    // More waiting requests than the pool has threads: blocked waiters
    // would starve it.
    const int count = QThreadPool::globalInstance()->maxThreadCount() + 4;
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::delay(1500));
    QList<std::shared_ptr<CallOutcome>> outcomes;
    for (int i = 0; i < count; ++i)
        outcomes << start(2, kTicketAdd, QVariantMap{{QStringLiteral("n"), i}});

    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount() == 1; }));
    EXPECT_TRUE(testsupport::waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 1000))
        << "no thread waits for its turn";
    EXPECT_EQ(VQAPIOperation::sharedInstance().syncSemaphore().waitingCount(), count - 1);
    EXPECT_FALSE(outcomes.first()->finished());

    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const auto& outcome : outcomes) {
            if (!outcome->finished())
                return false;
        }
        return true;
    }, 15000));
    const QList<StandinCloud::Request> sent = cloud->requests();
    ASSERT_EQ(sent.size(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(sent.at(i).json().value(QStringLiteral("n")).toInt(), i) << "in the order started";
        EXPECT_EQ(outcomes.at(i)->successCalls, 1);
        if (i > 0) {
            EXPECT_GE(sent.at(i).receivedAt, sent.at(i - 1).answeredAt) << "strictly one after the other";
        }
    }
}

TEST_F(PipelineTest, ATimeOutSetOnThePayServiceHoldsForEveryLaterRequest)
{
    signIn();
    platform::Clock::setManual(QDateTime::currentDateTime());
    VQPayAPIService::setTimeout(5);
    cloud->injectFault(QStringLiteral("auth/any"), StandinCloud::Fault::delay(60000));
    cloud->routeJson(QStringLiteral("auth/any"), ok());
    const auto outcome = start(1, QStringLiteral("auth/any"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(QStringLiteral("auth/any")) == 1; }));
    platform::Clock::advanceSeconds(4.9);
    testsupport::waitUntil([] { return false; }, 100);
    EXPECT_FALSE(outcome->finished());
    platform::Clock::advanceSeconds(0.2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->finished(); }));
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorCode, -1001);
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("请求超时。"));
    EXPECT_TRUE(outcome->error->fromServer);
    EXPECT_TRUE(prompts->requests().isEmpty());
    EXPECT_EQ(cloud->requestCount(QStringLiteral("auth/any")), 1) << "no retry";
}

TEST_F(PipelineTest, TheWorkerBlockDecidesWhatTheCallerReceives)
{
    signIn();
    std::atomic<int> got{0};
    std::atomic<bool> onMain{false};
    VQAPIService2::sharedInstance().callPathWithUrl(
        kTicketAdd, QVariantMap(), [](const QJsonValue&) { return std::any(QStringLiteral("converted")); },
        [&](const std::any& object) {
            onMain = QThread::currentThread() == qApp->thread();
            got = std::any_cast<QString>(object) == QLatin1String("converted") ? 1 : 2;
        },
        nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return got != 0; }));
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(onMain);

    // Without a worker block the caller receives nothing, but a failed answer
    // is still a failure.
    auto outcome = call(2, kTicketAdd, VQAPIRequestObject(), false);
    EXPECT_EQ(outcome->successCalls, 1);
    EXPECT_FALSE(outcome->object->has_value());
    cloud->injectFault(kTicketAdd, StandinCloud::Fault::error(4100, QStringLiteral("库存不足")));
    outcome = call(2, kTicketAdd, VQAPIRequestObject(), false);
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("库存不足"));
}

class ThrowingParameters : public VQParametersCoding {
public:
    QVariantMap requestParameters() override { throw std::runtime_error("no parameters"); }
    std::shared_ptr<VQHTTPTask> requestOperation() const override { return nullptr; }
    void setRequestOperation(std::shared_ptr<VQHTTPTask>) override {}
};

TEST_F(PipelineTest, ARecordThatCannotGiveItsParametersSendsNothing)
{
    signIn();
    const int before = cloud->requestCount();
    const auto outcome = call(2, kTicketAdd, std::shared_ptr<VQParametersCoding>(std::make_shared<ThrowingParameters>()));
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->code, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(outcome->error->errorCode, -1);
    EXPECT_EQ(outcome->error->errorMessage, QStringLiteral("异常错误原因，请重新操作."));
    EXPECT_FALSE(outcome->error->fromServer);
    EXPECT_EQ(cloud->requestCount(), before);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(PipelineTest, BadAnswersReachTheCallerAsErrors)
{
    signIn();
    using Fault = StandinCloud::Fault;
    struct Case {
        const char* name;
        Fault fault;
        std::int32_t errorCode;
    };
    const Case cases[] = {
        {"empty body", Fault::emptyBody(), -1014},
        {"not JSON", Fault::notJson(), -3840},
        {"truncated", Fault::truncated(), -1005},
        {"HTTP 500", Fault::http500(), -1011},
        {"no status", Fault::noStatus(), -1011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->injectFault(kTicketAdd, c.fault);
        const auto outcome = call(2, kTicketAdd);
        EXPECT_EQ(outcome->successCalls, 0);
        ASSERT_EQ(outcome->failureCalls, 1);
        EXPECT_TRUE(outcome->blocksOnMain);
        EXPECT_EQ(outcome->error->errorCode, c.errorCode);
        EXPECT_TRUE(outcome->error->fromServer);
        EXPECT_FALSE(outcome->error->errorMessage.isEmpty());
        EXPECT_TRUE(outcome->workerAnswers.isEmpty()) << "no answer to hand on";
    }
    // A connection dropped before the answer: the client sends the request once more
    // on a fresh connection, so it takes two drops to fail.
    cloud->injectFault(kTicketAdd, Fault::drop());
    cloud->injectFault(kTicketAdd, Fault::drop());
    const auto dropped = call(2, kTicketAdd);
    ASSERT_TRUE(dropped->error.has_value());
    EXPECT_EQ(dropped->error->errorCode, -1005);
    EXPECT_TRUE(prompts->requests().isEmpty());
    // The pipeline goes on.
    EXPECT_EQ(call(2, kTicketAdd)->successCalls, 1);

    // Nobody listening: the connection is refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const auto refused = call(0, QStringLiteral("http://127.0.0.1:%1/pos/v1/x").arg(closedPort));
    ASSERT_TRUE(refused->error.has_value());
    EXPECT_EQ(refused->error->errorCode, -1004);
}

} // namespace
