#include "platform/dispatch/DispatchOnce.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClockFixture.h"
#include "support/EventLoop.h"
#include "support/LogGuard.h"

#include <QElapsedTimer>
#include <atomic>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using platform::DispatchQueue;

TEST(SerialQueueTest, KeepsFifoOrderFromManyProducersAndRunsOneBlockAtATime)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.fifo"));
    constexpr int producers = 4;
    constexpr int perProducer = 2000;
    std::vector<std::pair<int, int>> seen; // touched only on the queue
    std::atomic<int> active{0};
    std::atomic<bool> overlapped{false};
    auto record = [&](int producer, int index) {
        if (active.fetch_add(1) != 0)
            overlapped = true;
        seen.emplace_back(producer, index);
        active.fetch_sub(1);
    };

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i) {
                // One producer mixes in sync calls, which must keep their place too.
                if (p == 0 && i % 50 == 0)
                    queue->sync([&, i] { record(0, i); });
                else
                    queue->async([&, p, i] { record(p, i); });
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    // sync returns the block's effect, after everything queued before it.
    std::vector<std::pair<int, int>> snapshot;
    queue->sync([&] { snapshot = seen; });
    ASSERT_EQ(snapshot.size(), size_t(producers * perProducer));
    std::vector<int> next(producers, 0);
    for (const auto& [producer, index] : snapshot) {
        ASSERT_EQ(index, next[producer]) << "producer " << producer;
        ++next[producer];
    }
    EXPECT_FALSE(overlapped);
}

TEST(SerialQueueTest, NestedSyncRunsAndEveryQueueOfTheChainIsCurrent)
{
    auto a = DispatchQueue::serial(QStringLiteral("com.ledrix.test.a"));
    auto b = DispatchQueue::serial(QStringLiteral("com.ledrix.test.b"));
    EXPECT_EQ(DispatchQueue::current(), DispatchQueue::main());
    EXPECT_FALSE(a->isCurrent());

    int result = 0;
    bool innerSeesB = false, chainCurrent = false, backOnA = false;
    a->sync([&] {
        b->sync([&] {
            innerSeesB = DispatchQueue::current() == b;
            chainCurrent = a->isCurrent() && b->isCurrent();
            result = 42;
        });
        backOnA = DispatchQueue::current() == a && !b->isCurrent();
    });
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(innerSeesB);
    EXPECT_TRUE(chainCurrent);
    EXPECT_TRUE(backOnA);

    // The same from a's own worker thread.
    std::promise<int> fromWorker;
    a->async([&] {
        int value = 0;
        b->sync([&] { value = a->isCurrent() ? 7 : -1; });
        fromWorker.set_value(value);
    });
    EXPECT_EQ(fromWorker.get_future().get(), 7);
}

TEST(SerialQueueDeathTest, SyncOntoAQueueTheCallerAlreadyHoldsAbortsNamingIt)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto a = DispatchQueue::serial(QStringLiteral("com.ledrix.test.self"));
    auto b = DispatchQueue::serial(QStringLiteral("com.ledrix.test.other"));

    EXPECT_DEATH(a->sync([&] { a->sync([] {}); }), "com\\.ledrix\\.test\\.self");
    EXPECT_DEATH(a->sync([&] { b->sync([&] { a->sync([] {}); }); }), "com\\.ledrix\\.test\\.self");
    // From a block on the queue's own worker.
    EXPECT_DEATH(
        {
            a->async([&] { a->sync([] {}); });
            a->sync([] {});
        },
        "com\\.ledrix\\.test\\.self");
    // A barrier sync from one of a concurrent queue's own blocks.
    auto c = DispatchQueue::concurrent(QStringLiteral("com.ledrix.test.readers"));
    EXPECT_DEATH(c->sync([&] { c->barrierSync([] {}); }), "com\\.ledrix\\.test\\.readers");
}

TEST(SerialQueueTest, QueuedBlocksStillRunAfterTheLastReferenceGoes)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.orphan"));
    auto count = std::make_shared<std::atomic<int>>(0);
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    queue->async([opened] { opened.wait(); });
    for (int i = 0; i < 100; ++i)
        queue->async([count] { ++*count; });
    queue.reset();
    gate.set_value();
    EXPECT_TRUE(testsupport::waitUntil([&] { return count->load() == 100; }));

    // The last reference dropped on the worker itself, by a block's captures.
    auto self = DispatchQueue::serial(QStringLiteral("com.ledrix.test.selfheld"));
    auto done = std::make_shared<std::atomic<bool>>(false);
    self->async([keep = self, done] { *done = true; });
    self.reset();
    EXPECT_TRUE(testsupport::waitUntil([&] { return done->load(); }));
}

TEST(DispatchQueueTest, AnExceptionInABlockIsLoggedAndTheQueueGoesOn)
{
    // Swallowed, but said: a test that does not expect it fails.
    const testsupport::ExpectedLog threw(QStringLiteral("ledrix.platform.dispatch"), QStringLiteral("a block threw"), true);
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.throws"));
    std::atomic<bool> after{false};
    queue->async([] { throw std::runtime_error("boom"); });
    queue->sync([] { throw 3; });
    queue->async([&] { after = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return after.load(); }));

    std::atomic<bool> globalAfter{false};
    platform::dispatchGlobal([] { throw std::runtime_error("boom"); });
    platform::dispatchGlobal([&] { globalAfter = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return globalAfter.load() && threw.count() == 3; }));
}

TEST(DispatchQueueTest, MainAndGlobalQueuesKnowWhereTheyRun)
{
    EXPECT_TRUE(DispatchQueue::isMainThread());
    EXPECT_TRUE(DispatchQueue::main()->isCurrent());

    struct Seen {
        bool onMainThread = true;
        bool globalCurrent = false;
        bool mainCurrent = true;
        bool lowCurrent = false;
        bool syncRanOnMain = false;
    };
    auto seen = std::make_shared<Seen>();
    std::atomic<int> done{0};
    platform::dispatchGlobal([&, seen] {
        seen->onMainThread = DispatchQueue::isMainThread();
        seen->globalCurrent = DispatchQueue::current() == DispatchQueue::global();
        seen->mainCurrent = DispatchQueue::main()->isCurrent();
        // A sync onto the main queue from a pool thread runs there and returns its effect.
        DispatchQueue::main()->sync([&] { seen->syncRanOnMain = DispatchQueue::isMainThread(); });
        ++done;
    });
    DispatchQueue::global(DispatchQueue::Priority::Low)->async([&, seen] {
        seen->lowCurrent = DispatchQueue::global(DispatchQueue::Priority::Low)->isCurrent()
            && !DispatchQueue::global()->isCurrent();
        ++done;
    });
    EXPECT_TRUE(testsupport::waitUntil([&] { return done.load() == 2; }));
    EXPECT_FALSE(seen->onMainThread);
    EXPECT_TRUE(seen->globalCurrent);
    EXPECT_FALSE(seen->mainCurrent);
    EXPECT_TRUE(seen->lowCurrent);
    EXPECT_TRUE(seen->syncRanOnMain);

    // From another thread, the main queue runs blocks on the main thread, in order.
    std::vector<int> order;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            platform::dispatchMain([&order, i] {
                if (DispatchQueue::isMainThread())
                    order.push_back(i);
            });
    });
    poster.join();
    EXPECT_TRUE(testsupport::waitUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(ConcurrentQueueTest, BlocksOverlapButABarrierWaitsForEarlierOnesAndRunsAlone)
{
    auto queue = DispatchQueue::concurrent(QStringLiteral("com.ledrix.test.concurrent"));
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int finished = 0;
    bool bothRanTogether = true;
    for (int i = 0; i < 2; ++i) {
        queue->async([&] {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            // Each waits for the other: only possible when they run at the same time.
            if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return started == 2; }))
                bothRanTogether = false;
            ++finished;
        });
    }
    int finishedAtBarrier = -1;
    queue->barrierAsync([&] {
        std::lock_guard lock(mutex);
        finishedAtBarrier = finished;
    });
    std::atomic<bool> laterSawBarrier{true};
    for (int i = 0; i < 4; ++i) {
        queue->async([&] {
            std::lock_guard lock(mutex);
            if (finishedAtBarrier != 2)
                laterSawBarrier = false;
        });
    }
    int total = 0;
    queue->barrierSync([&] { total = finished; });
    EXPECT_EQ(total, 2);
    EXPECT_TRUE(bothRanTogether);
    EXPECT_EQ(finishedAtBarrier, 2);
    EXPECT_TRUE(laterSawBarrier);

    // A sync from one of the queue's own blocks runs at once.
    bool nested = false;
    queue->sync([&] { queue->sync([&] { nested = queue->isCurrent(); }); });
    EXPECT_TRUE(nested);
}

TEST(SerialQueueTest, AsyncCostsMicrosecondsNotMilliseconds)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.speed"));
    constexpr int blocks = 20000;
    int count = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < blocks; ++i)
        queue->async([&count] { ++count; });
    queue->sync([] {});
    // 100 µs per block even under sanitizers on a busy machine; a millisecond-scale
    // hand-over would take 20 s.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(count, blocks);
}

TEST(DispatchOnceTest, RunsOnceAcrossThreadsAndTheOthersWaitForIt)
{
    platform::OnceFlag flag;
    std::atomic<int> runs{0};
    std::atomic<bool> finished{false};
    std::atomic<int> sawUnfinished{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            platform::dispatchOnce(flag, [&] {
                ++runs;
                std::this_thread::yield();
                finished = true;
            });
            if (!finished)
                ++sawUnfinished;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(sawUnfinished.load(), 0);
}

using DispatchAfterTest = testsupport::ManualClockTest;

TEST_F(DispatchAfterTest, FiresOnlyOnceTimeIsAdvancedPastItOnItsOwnQueueInDueOrder)
{
    auto queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.after"));
    std::vector<int> fired; // touched only on the queue
    bool onQueue = false;
    qint64 firstAtMs = -1;
    queue->after(2.0, [&] {
        onQueue = queue->isCurrent();
        fired.push_back(2);
    });
    queue->after(std::chrono::milliseconds(500), [&] {
        firstAtMs = elapsedMs();
        fired.push_back(1);
    });

    platform::Clock::advanceSeconds(0.499);
    testsupport::drainSerial(queue);
    queue->sync([&] { EXPECT_TRUE(fired.empty()); });

    platform::Clock::advanceSeconds(0.001);
    testsupport::drainSerial(queue);
    queue->sync([&] { EXPECT_EQ(fired, std::vector<int>{1}); });
    EXPECT_EQ(firstAtMs, 500);

    platform::Clock::advanceSeconds(10);
    testsupport::drainSerial(queue);
    queue->sync([&] { EXPECT_EQ(fired, (std::vector<int>{1, 2})); });
    EXPECT_TRUE(onQueue);

    // Main queue: runs on the main thread once due; a zero delay is due at once.
    std::vector<int> onMain;
    platform::dispatchMainAfter(1.0, [&] { onMain.push_back(DispatchQueue::isMainThread() ? 1 : -1); });
    platform::dispatchMainAfter(0, [&] { onMain.push_back(DispatchQueue::isMainThread() ? 0 : -1); });
    EXPECT_TRUE(testsupport::waitUntil([&] { return onMain.size() == 1; }));
    platform::Clock::advanceSeconds(1.0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return onMain.size() == 2; }));
    EXPECT_EQ(onMain, (std::vector<int>{0, 1}));
}
