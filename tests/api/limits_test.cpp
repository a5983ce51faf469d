#include "ApiFixture.h"

#include "api/VQAPIClient.h"
#include "api/VQHTTPSession.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QThreadPool>

#include <chrono>
#include <future>

namespace {

using testsupport::StandinCloud;
using Fault = StandinCloud::Fault;
using LimitsTest = ApiTest;

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

QString errorText(const std::shared_ptr<CallOutcome>& outcome)
{
    return outcome->error ? outcome->error->errorMessage : QStringLiteral("(no error)");
}

TEST_F(LimitsTest, AnAnswerIsReadUpToTheSizeLimitAndNoFurther)
{
    signIn();
    constexpr qint64 limit = 64 * kKiB;
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_MAX_ANSWER_BYTES"), QString::number(limit));

    cloud->injectFault(kTicketAdd, Fault::huge(limit));
    const auto within = call(2, kTicketAdd);
    EXPECT_EQ(within->successCalls, 1) << errorText(within).toStdString();

    cloud->injectFault(kTicketAdd, Fault::huge(limit + 1));
    const auto past = call(2, kTicketAdd);
    ASSERT_EQ(past->failureCalls, 1);
    EXPECT_EQ(past->error->errorCode, VQURLErrorCode::DataLengthExceedsMaximum);
    EXPECT_EQ(past->error->errorMessage, QStringLiteral("服务器返回的数据过大。"));
    EXPECT_TRUE(past->error->fromServer);
    EXPECT_TRUE(past->workerAnswers.isEmpty());
    EXPECT_TRUE(prompts->requests().isEmpty());

    // Nonsense in the setting leaves the default, which a page of the
    // largest kind stays far below.
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_MAX_ANSWER_BYTES"), QStringLiteral("lots"));
    EXPECT_EQ(VQAPISettings::maxAnswerBytes(), 32 * kMiB);
    cloud->injectFault(kTicketAdd, Fault::huge(2 * kMiB));
    EXPECT_EQ(call(2, kTicketAdd)->successCalls, 1);
}

TEST_F(LimitsTest, AnAnswerThatNeverEndsIsCutOffAtTheLimitLongBeforeTheTimeOut)
{
    signIn();
    constexpr qint64 limit = 256 * kKiB;
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_MAX_ANSWER_BYTES"), QString::number(limit));
    const Fault::Framing framings[] = {Fault::Framing::Chunked, Fault::Framing::UntilClose};
    for (const Fault::Framing framing : framings) {
        SCOPED_TRACE(framing == Fault::Framing::Chunked ? "chunked" : "until close");
        cloud->clearRequests();
        // The stand-in falls silent after 64 MiB: a client that reads on
        // would hold all of it and then wait out its 30 s time-out.
        cloud->injectFault(kTicketAdd, Fault::endless(framing, 64 * kMiB));
        const auto began = std::chrono::steady_clock::now();
        const auto outcome = start(2, kTicketAdd);
        ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->finished(); }, 10000));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8));
        ASSERT_EQ(outcome->failureCalls, 1);
        EXPECT_EQ(outcome->error->errorCode, VQURLErrorCode::DataLengthExceedsMaximum);
        // Reading stopped at the limit: what the stand-in got rid of is the
        // limit plus what the sockets' buffers hold.
        testsupport::waitUntil([] { return false; }, 500);
        EXPECT_LT(cloud->requests(kTicketAdd).value(0).answerBytes, 16 * kMiB);
    }
}

TEST_F(LimitsTest, TheTimeOutCoversTheWholeAnswerNotJustItsStart)
{
    signIn();
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"a whole answer, a byte at a time", Fault::slow(1, 50)},
        {"an answer that never ends, trickling", Fault::endless(Fault::Framing::Chunked, kMiB, 64, 20)},
    };
    platform::Clock::setManual(QDateTime::currentDateTime());
    VQAPIOperation::sharedInstance().setTimeout(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->clearRequests();
        cloud->injectFault(kTicketAdd, c.fault);
        const auto outcome = start(2, kTicketAdd);
        ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requests(kTicketAdd).value(0).answerBytes > 0; }));
        platform::Clock::advanceSeconds(4.9);
        testsupport::waitUntil([] { return false; }, 100);
        EXPECT_FALSE(outcome->finished());
        platform::Clock::advanceSeconds(0.2);
        ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->finished(); }, 2000));
        ASSERT_EQ(outcome->failureCalls, 1);
        EXPECT_EQ(outcome->error->errorCode, VQURLErrorCode::TimedOut);
        EXPECT_LT(cloud->requests(kTicketAdd).value(0).answerBytes, 64 * kKiB);
    }
}

// The client takes a request and hands it on through worker threads; when
// they are all busy it waits, and that wait is part of its time.
TEST_F(LimitsTest, TheTimeOutRunsFromWhenTheClientTakesTheRequest)
{
    signIn();
    cloud->injectFault(kTicketAdd, Fault::delay(60000));
    platform::Clock::setManual(QDateTime::currentDateTime());
    VQAPIClient& client = VQAPIOperation::sharedInstance().client();
    client.setTimeout(5);

    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> held{0};
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        platform::dispatchGlobal([released, &held] {
            ++held;
            released.wait();
        });
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return held == threads; }));

    VQAPIRequest request;
    request.context = 2;
    request.url = kTicketAdd;
    const auto outcome = std::make_shared<CallOutcome>();
    client.callPathWithUrl(
        request,
        [outcome](const QJsonValue&, const std::any& object) {
            std::lock_guard lock(outcome->mutex);
            outcome->object = object;
            outcome->done = true;
        },
        [outcome](const VQError& error) {
            std::lock_guard lock(outcome->mutex);
            outcome->error = error;
            outcome->done = true;
        });
    platform::Clock::advanceSeconds(4.9);
    release.set_value();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cloud->requestCount(kTicketAdd) == 1; }));
    platform::Clock::advanceSeconds(0.2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->finished(); }, 2000))
        << "the deadline moved with the stall";
    ASSERT_TRUE(outcome->error.has_value());
    EXPECT_EQ(outcome->error->errorCode, VQURLErrorCode::TimedOut);
}

} // namespace
