#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/dispatch/ManualClockFixture.h"
#include "support/EventLoop.h"
#include "support/LogGuard.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using platform::Clock;
using platform::DispatchQueue;
using platform::DispatchSourceTimer;

class SourceTimerTest : public testsupport::ManualClockTest {
protected:
    std::shared_ptr<DispatchQueue> queue = DispatchQueue::serial(QStringLiteral("com.ledrix.test.timer"));

    // A timer due at once and then every 10 s, recording when its handler runs.
    std::shared_ptr<DispatchSourceTimer> makeRecordingTimer()
    {
        auto timer = DispatchSourceTimer::create(queue);
        timer->setTimer(0ns, 10s, 1s);
        timer->setEventHandler([this] {
            std::lock_guard lock(mutex);
            firedAtMs.push_back(elapsedMs());
        });
        return timer;
    }
    std::vector<qint64> fired()
    {
        std::lock_guard lock(mutex);
        return firedAtMs;
    }
    void advanceAndDrain(double seconds)
    {
        Clock::advanceSeconds(seconds);
        testsupport::drainSerial(queue);
    }

    std::mutex mutex;
    std::vector<qint64> firedAtMs;
};

TEST_F(SourceTimerTest, SuspendAndResumeNestAndAMissedFiringComesAtResumeThenTheGridGoesOn)
{
    // An unbalanced resume on purpose.
    const testsupport::ExpectedLog expectedLog(QStringLiteral("ledrix.platform.dispatch"), QStringLiteral("resumed more often than suspended"), true);
    auto timer = makeRecordingTimer();
    EXPECT_EQ(timer->suspensionCount(), 1);
    advanceAndDrain(20);
    EXPECT_TRUE(fired().empty()) << "made suspended";

    timer->resume();
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired().size() == 1; }));
    advanceAndDrain(5);
    advanceAndDrain(5); // 30 s: on the grid of the start
    EXPECT_EQ(fired(), (std::vector<qint64>{20000, 30000}));

    timer->suspend();
    timer->suspend();
    advanceAndDrain(25); // 55 s: two firings missed
    timer->resume();
    testsupport::drainSerial(queue);
    EXPECT_EQ(fired().size(), 2u) << "still suspended once";
    timer->resume();
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired().size() == 3; }));
    advanceAndDrain(4.999);
    advanceAndDrain(0.001);
    EXPECT_EQ(fired(), (std::vector<qint64>{20000, 30000, 55000, 60000}));

    timer->resume(); // one too many: ignored
    EXPECT_EQ(timer->suspensionCount(), 0);
    timer->cancel();
}

TEST_F(SourceTimerTest, HandlerCallsNeverOverlapAndFiringsDueMeanwhileMergeIntoOneLaterCall)
{
    // A concurrent queue would let calls overlap if the timer allowed it.
    auto concurrent = DispatchQueue::concurrent(QStringLiteral("com.ledrix.test.timer.concurrent"));
    auto timer = DispatchSourceTimer::create(concurrent);
    timer->setTimer(0ns, 1s, 0ns);
    std::atomic<int> calls{0}, active{0};
    std::atomic<bool> overlapped{false};
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    timer->setEventHandler([&] {
        if (active.fetch_add(1) != 0)
            overlapped = true;
        if (++calls == 1)
            opened.wait();
        active.fetch_sub(1);
    });
    timer->resume();
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls.load() == 1; }));
    for (int i = 0; i < 3; ++i)
        Clock::advanceSeconds(1);
    gate.set_value();
    EXPECT_TRUE(testsupport::waitUntil([&] { return calls.load() == 2; }));
    concurrent->barrierSync([] {});
    concurrent->barrierSync([] {});
    EXPECT_EQ(calls.load(), 2);

    Clock::advanceSeconds(1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return calls.load() == 3; }));
    EXPECT_FALSE(overlapped);
    timer->cancel();
}

TEST_F(SourceTimerTest, CancelWaitsForACallRunningElsewhere)
{
    auto timer = DispatchSourceTimer::create(queue);
    timer->setTimer(0ns, 1s, 0ns);
    std::atomic<int> calls{0};
    std::atomic<bool> started{false}, cancelReturned{false}, endedBeforeCancelReturned{false};
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    timer->setEventHandler([&] {
        ++calls;
        started = true;
        opened.wait();
        endedBeforeCancelReturned = !cancelReturned.load();
    });
    timer->resume();
    ASSERT_TRUE(testsupport::waitUntil([&] { return started.load(); }));
    Clock::advanceSeconds(1); // a firing waits behind the running call

    std::thread canceller([&] {
        timer->cancel();
        cancelReturned = true;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return timer->isCancelled(); }));
    gate.set_value();
    canceller.join();
    EXPECT_TRUE(endedBeforeCancelReturned);

    advanceAndDrain(10);
    EXPECT_EQ(calls.load(), 1);
}

TEST_F(SourceTimerTest, NoCallAfterCancelFromTheHandlerOfASuspendedTimerOrAfterTheHandleIsDropped)
{
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<DispatchSourceTimer>&)> stop;
        bool fromHandler;
    };
    const std::vector<Case> cases = {
        {"cancel from inside the handler", nullptr, true},
        {"cancel while suspended, then resume",
         [](auto& timer) {
             timer->suspend();
             timer->cancel();
             timer->resume();
         },
         false},
        {"cancel twice", [](auto& timer) { timer->cancel(); timer->cancel(); }, false},
        {"drop the last reference", [](auto& timer) { timer.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto timer = DispatchSourceTimer::create(queue);
        timer->setTimer(0ns, 1s, 0ns);
        auto calls = std::make_shared<std::atomic<int>>(0);
        DispatchSourceTimer* raw = timer.get();
        timer->setEventHandler([calls, raw, fromHandler = c.fromHandler] {
            ++*calls;
            if (fromHandler)
                raw->cancel(); // must not wait for itself
        });
        timer->resume();
        ASSERT_TRUE(testsupport::waitUntil([&] { return calls->load() == 1; }));
        testsupport::drainSerial(queue);
        if (c.stop)
            c.stop(timer);
        advanceAndDrain(5);
        EXPECT_EQ(calls->load(), 1);
        if (timer) {
            EXPECT_TRUE(timer->isCancelled());
        }
    }
}

TEST_F(SourceTimerTest, AFirstFiringLaterThanNowWaitsForItsTime)
{
    auto timer = DispatchSourceTimer::create(queue);
    timer->setTimer(3s, 0ns, 0ns); // one-shot
    std::atomic<int> calls{0};
    timer->setEventHandler([&] { ++calls; });
    timer->resume();
    advanceAndDrain(2.999);
    EXPECT_EQ(calls.load(), 0);
    advanceAndDrain(0.001);
    EXPECT_EQ(calls.load(), 1);
    advanceAndDrain(30);
    EXPECT_EQ(calls.load(), 1);
}
