#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/dispatch/ManualClockFixture.h"
#include "support/EventLoop.h"
#include "support/LogGuard.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;
using platform::DispatchQueue;
using platform::DispatchShutdown;
using AtQuit = platform::DispatchQueue::AtQuit;

namespace {

const QString kDispatch = QStringLiteral("ledrix.platform.dispatch");

// A block that keeps its queue busy until quit begins.
void untilQuitBegins()
{
    while (DispatchShutdown::phase() == DispatchShutdown::Phase::Running)
        std::this_thread::sleep_for(1ms);
}

class ShutdownTest : public ::testing::Test {
protected:
    void TearDown() override { DispatchShutdown::restartForTesting(); }
};

TEST_F(ShutdownTest, QueuedWorkFinishesOrIsDroppedAsEachQueueDeclared)
{
    auto finishing = DispatchQueue::serial(QStringLiteral("com.ledrix.test.finishing"), AtQuit::Finish);
    auto other = DispatchQueue::serial(QStringLiteral("com.ledrix.test.other"));
    auto dropping = DispatchQueue::serial(QStringLiteral("com.ledrix.test.dropping"), AtQuit::Drop);
    auto droppingConcurrent = DispatchQueue::concurrent(QStringLiteral("com.ledrix.test.readers"), AtQuit::Drop);
    std::atomic<int> finished{0};
    std::atomic<int> chained{0};
    std::atomic<bool> droppedRan{false};
    std::atomic<bool> mainSyncRan{false};
    bool mainRan = false;
    auto capture = std::make_shared<int>(0);
    const std::weak_ptr<int> captured = capture;

    finishing->async(untilQuitBegins);
    for (int i = 0; i < 50; ++i)
        finishing->async([&] { ++finished; });
    finishing->async([&] {
        // Work already running may hand more on to queues that finish theirs.
        other->sync([&] { ++chained; });
        finishing->async([&] { ++chained; });
        // The main thread is the one waiting: a sync onto it is turned away, not a deadlock.
        DispatchQueue::main()->sync([&] { mainSyncRan = true; });
    });
    dropping->async(untilQuitBegins);
    droppingConcurrent->barrierAsync(untilQuitBegins);
    for (int i = 0; i < 50; ++i) {
        dropping->async([&droppedRan, capture] { droppedRan = true; });
        droppingConcurrent->async([&droppedRan, capture] { droppedRan = true; });
    }
    capture.reset();
    platform::dispatchMain([&] { mainRan = true; });

    const testsupport::ExpectedLog mainRefused(kDispatch, QStringLiteral("\"main\": a sync block refused"), true);
    EXPECT_TRUE(DispatchShutdown::shutdown());
    EXPECT_TRUE(DispatchShutdown::endedCleanly());
    EXPECT_EQ(finished.load(), 50);
    EXPECT_EQ(chained.load(), 2);
    EXPECT_FALSE(droppedRan.load());
    EXPECT_TRUE(captured.expired()); // the dropped blocks are gone, not parked
    EXPECT_FALSE(mainSyncRan.load());
    EXPECT_EQ(mainRefused.count(), 1);
    for (const auto& queue : {finishing, other, dropping, droppingConcurrent, DispatchQueue::main()})
        EXPECT_TRUE(queue->isStopped()) << qPrintable(queue->label());
    // What the main queue held when quit began never runs.
    testsupport::processEvents();
    EXPECT_FALSE(mainRan);
}

using ShutdownManualClockTest = testsupport::ManualClockTest;

TEST_F(ShutdownManualClockTest, NothingStartsAfterShutdownAndDroppedWorkStaysDroppedAfterARestart)
{
    auto serial = DispatchQueue::serial(QStringLiteral("com.ledrix.test.after-quit"));
    auto concurrent = DispatchQueue::concurrent(QStringLiteral("com.ledrix.test.concurrent-after-quit"));
    std::atomic<int> ran{0};
    const platform::Block count = [&ran] { ++ran; };
    // Due after quit: dropped with the scheduler.
    serial->after(1.0, count);
    platform::dispatchMainAfter(1.0, count);
    auto timer = platform::DispatchSourceTimer::create(serial);
    timer->setTimer(1s, 1s, 0ns);
    timer->setEventHandler(count);
    timer->resume();
    ASSERT_TRUE(DispatchShutdown::shutdown());

    const testsupport::ExpectedLog refused(kDispatch, QStringLiteral("refused"), true);
    const std::shared_ptr<DispatchQueue> queues[] = {serial, concurrent, DispatchQueue::main(), DispatchQueue::global(),
                                                    DispatchQueue::global(DispatchQueue::Priority::Low)};
    for (const auto& queue : queues) {
        SCOPED_TRACE(queue->label().toStdString());
        queue->async(count);
        queue->barrierAsync(count);
        queue->sync(count);
        queue->after(0.0, count);
    }
    // A sync from a thread of its own returns at once, too.
    std::thread([&] {
        DispatchQueue::main()->sync(count);
        serial->sync(count);
    }).join();
    platform::Clock::advanceSeconds(5);
    testsupport::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(refused.count(), 4 * 5 + 2);

    // A restart: the same queues take work again; what was dropped stays dropped.
    DispatchShutdown::restartForTesting();
    platform::Clock::advanceSeconds(5);
    serial->sync(count);
    concurrent->sync(count);
    DispatchQueue::main()->sync(count);
    std::atomic<bool> asyncRan{false};
    serial->async([&] { asyncRan = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return asyncRan.load(); }));
    testsupport::drainSerial(serial);
    EXPECT_EQ(ran.load(), 3);
    timer->cancel();
}

TEST_F(ShutdownTest, AStuckBlockCostsTheBoundAndNothingQueuedBehindItStarts)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.stuck"));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> behindRan{false};
    std::atomic<bool> syncRan{false};
    queue->async([released] { released.wait(); });
    queue->async([&] { behindRan = true; });
    // Waiting behind the stuck block, or arriving once quit has begun: turned away either way.
    std::thread caller([&] { queue->sync([&] { syncRan = true; }); });

    const testsupport::ExpectedLog stillRunning(
        kDispatch, QStringLiteral("still running after 200 ms (com.ledrix.test.stuck)"), true);
    const testsupport::ExpectedLog leftBusy(
        kDispatch, QStringLiteral("\"com.ledrix.test.stuck\": its worker is still busy at quit"), true);
    const testsupport::ExpectedLog syncRefused(kDispatch, QStringLiteral("a sync block refused"));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(DispatchShutdown::shutdown(200ms));
    EXPECT_GE(elapsed.elapsed(), 200);
    EXPECT_LT(elapsed.elapsed(), 4000);
    caller.join();
    EXPECT_FALSE(syncRan.load());
    EXPECT_FALSE(DispatchShutdown::endedCleanly());
    EXPECT_EQ(stillRunning.count(), 1);
    EXPECT_EQ(leftBusy.count(), 1);
    EXPECT_FALSE(queue->isStopped());

    // Left to end by itself once its block returns; nothing behind it starts.
    release.set_value();
    EXPECT_TRUE(testsupport::waitUntil([&] { return queue->isStopped(); }));
    EXPECT_FALSE(behindRan.load());
}

TEST(IdleWaitTest, QueuedWorkAndWorkWaitingOnTheMainThreadFinishBeforeTheWaitReturns)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.late-writes"));
    std::atomic<int> ran{0};
    queue->async([&] {
        std::this_thread::sleep_for(50ms);
        ++ran;
    });
    // A block that needs the waiting thread's events to end.
    queue->async([&] { DispatchQueue::main()->sync([&] { ++ran; }); });
    EXPECT_TRUE(DispatchShutdown::waitUntilIdleForTesting(5s));
    EXPECT_EQ(ran.load(), 2);

    std::promise<void> release;
    queue->async([released = release.get_future().share()] { released.wait(); });
    EXPECT_FALSE(DispatchShutdown::waitUntilIdleForTesting(50ms));
    release.set_value();
    EXPECT_TRUE(DispatchShutdown::waitUntilIdleForTesting(5s));
}

TEST(ProcessEndTest, WorkHandedToThePoolAsTheApplicationObjectGoesIsDroppedNotRunOnAFreedPool)
{
    QProcess probe;
    probe.start(QStringLiteral(LEDRIX_DISPATCH_EXIT_PROBE), {});
    ASSERT_TRUE(probe.waitForStarted(30000));
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer"))) << errors.toStdString();
}

} // namespace
