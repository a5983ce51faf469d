#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"

#include <gtest/gtest.h>
#include <thread>

using platform::DispatchQueue;

namespace {

void mainThreadOnlyOperation()
{
    platform::assertMainThread();
}

void queueOnlyOperation(const std::shared_ptr<DispatchQueue>& queue)
{
    platform::assertOnQueue(queue);
}

TEST(ThreadChecksDeathTest, ACallFromTheWrongThreadOrQueueStopsTheProcessNamingTheOperation)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the checks are compiled out of release builds";
#endif
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.checked"));

    // Silent where the call belongs, including a sync from another queue.
    mainThreadOnlyOperation();
    queueOnlyOperation(DispatchQueue::main());
    queue->sync([&] { queueOnlyOperation(queue); });
    DispatchQueue::global()->sync([&] { queue->sync([&] { queueOnlyOperation(queue); }); });

    EXPECT_DEATH(std::thread(mainThreadOnlyOperation).join(), "mainThreadOnlyOperation.*must run on the main thread");
    EXPECT_DEATH(queueOnlyOperation(queue), "queueOnlyOperation.*must run on queue \"com\\.ledrix\\.test\\.checked\"");
    EXPECT_DEATH(DispatchQueue::global()->sync([&] { queueOnlyOperation(queue); }), "com\\.ledrix\\.test\\.checked");
    EXPECT_DEATH(std::thread([] { queueOnlyOperation(DispatchQueue::main()); }).join(), "must run on queue \"main\"");
}

} // namespace
