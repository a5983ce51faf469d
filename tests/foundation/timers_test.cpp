#include "foundation/time/VQDelay.h"
#include "foundation/time/VQSourceTimer.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClockFixture.h"
#include "support/EventLoop.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <vector>

using platform::Clock;
using platform::DispatchQueue;

namespace timers_test {

// What a timer callback saw, shared with the callback so it may outlive the test body.
struct Calls {
    std::mutex mutex;
    std::vector<qint64> atMs;
    bool offMainOnLowQueue = true;

    size_t count()
    {
        std::lock_guard lock(mutex);
        return atMs.size();
    }
};

std::function<void()> recorder(const std::shared_ptr<Calls>& calls)
{
    return [calls] {
        const qint64 at = testsupport::ManualClockTest::start().msecsTo(Clock::now());
        const bool onLow = !DispatchQueue::isMainThread()
            && DispatchQueue::global(DispatchQueue::Priority::Low)->isCurrent();
        std::lock_guard lock(calls->mutex);
        calls->atMs.push_back(at);
        calls->offMainOnLowQueue = calls->offMainOnLowQueue && onLow;
    };
}

// The low-priority pool has no way to drain it; a firing handed to it before a probe
// timer's firing has started by the time the probe's callback runs.
void waitForLowQueueProbe()
{
    auto probed = std::make_shared<std::atomic<bool>>(false);
    auto probe = VQSourceTimer::sourceTimerWithSeconds(1000, [probed] { *probed = true; });
    VQSourceTimer::resumeSourceTimer(probe);
    EXPECT_TRUE(testsupport::waitUntil([&] { return probed->load(); }));
    VQSourceTimer::cancelSourceTimer(probe);
}

} // namespace timers_test

using VQSourceTimerTest = testsupport::ManualClockTest;

TEST_F(VQSourceTimerTest, MadeWith30sAndResumed5sLaterFiresAtResumeThenEvery30sOnTheLowQueue)
{
    auto calls = std::make_shared<timers_test::Calls>();
    auto timer = VQSourceTimer::sourceTimerWithSeconds(30, timers_test::recorder(calls));
    Clock::advanceSeconds(5);
    timers_test::waitForLowQueueProbe();
    EXPECT_EQ(calls->count(), 0u) << "made suspended";

    VQSourceTimer::resumeSourceTimer(timer);
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls->count() == 1; }));
    Clock::advanceSeconds(24.999);
    Clock::advanceSeconds(0.001);
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls->count() == 2; }));
    Clock::advanceSeconds(30);
    ASSERT_TRUE(testsupport::waitUntil([&] { return calls->count() == 3; }));
    VQSourceTimer::cancelSourceTimer(timer);

    std::lock_guard lock(calls->mutex);
    EXPECT_EQ(calls->atMs, (std::vector<qint64>{5000, 30000, 60000}));
    EXPECT_TRUE(calls->offMainOnLowQueue);
}

TEST_F(VQSourceTimerTest, CancelEndsARunningOrSuspendedTimerAndAnAbsentTimerIsIgnored)
{
    for (const bool suspendFirst : {false, true}) {
        SCOPED_TRACE(suspendFirst ? "suspended" : "running");
        auto calls = std::make_shared<timers_test::Calls>();
        auto timer = VQSourceTimer::sourceTimerWithSeconds(20, timers_test::recorder(calls));
        VQSourceTimer::resumeSourceTimer(timer);
        ASSERT_TRUE(testsupport::waitUntil([&] { return calls->count() == 1; }));
        if (suspendFirst)
            VQSourceTimer::suspendSourceTimer(timer);
        VQSourceTimer::cancelSourceTimer(timer);
        if (suspendFirst)
            VQSourceTimer::resumeSourceTimer(timer);
        Clock::advanceSeconds(100);
        timers_test::waitForLowQueueProbe();
        EXPECT_EQ(calls->count(), 1u);
    }

    const VQSourceTimer::Timer absent;
    VQSourceTimer::resumeSourceTimer(absent);
    VQSourceTimer::suspendSourceTimer(absent);
    VQSourceTimer::cancelSourceTimer(absent);
}

using VQDelayTest = testsupport::ManualClockTest;

TEST_F(VQDelayTest, ABurstWithGapsShorterThanTheListeningTimeCompletesOnceAfterTheLastPush)
{
    VQDelay delay;
    delay.setListenningTime(0.5);
    std::vector<qint64> completedAtMs;
    delay.setTimeToPop([&] { completedAtMs.push_back(elapsedMs()); });

    delay.push(); // 0 s
    Clock::advanceSeconds(0.3);
    delay.push(); // 0.3 s
    EXPECT_EQ(delay.pushTimes(), 2);
    Clock::advanceSeconds(0.3); // the first release (0.5 s) only counts down
    ASSERT_TRUE(testsupport::waitUntil([&] { return delay.pushTimes() == 1; }));
    delay.push(); // 0.6 s
    Clock::advanceSeconds(0.49); // 1.09 s: the second release (0.8 s)
    ASSERT_TRUE(testsupport::waitUntil([&] { return delay.pushTimes() == 1; }));
    EXPECT_TRUE(completedAtMs.empty());

    Clock::advanceSeconds(0.01);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !completedAtMs.empty(); }));
    EXPECT_EQ(completedAtMs, std::vector<qint64>{1100});
    EXPECT_EQ(delay.pushTimes(), 0);
}

TEST_F(VQDelayTest, WithoutCompletionItCountsDownAndACompletionSetLaterRunsForTheNextBurst)
{
    VQDelay delay;
    EXPECT_EQ(delay.listenningTime(), 1.0);
    EXPECT_EQ(delay.pushTimes(), 0);

    delay.push();
    Clock::advanceSeconds(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return delay.pushTimes() == 0; }));

    std::vector<char> ran;
    delay.setTimeToPop([&] { ran.push_back('a'); });
    delay.setTimeToPop([&] { ran.push_back('b'); }); // replaces the first
    delay.push(); // 1 s, released at 2 s
    delay.setListenningTime(0.25); // only pushes from now on
    Clock::advanceSeconds(0.5);
    delay.push(); // 1.5 s, released at 1.75 s
    Clock::advanceSeconds(0.25);
    ASSERT_TRUE(testsupport::waitUntil([&] { return delay.pushTimes() == 1; }));
    EXPECT_TRUE(ran.empty());
    Clock::advanceSeconds(0.25);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<char>{'b'});
}

TEST_F(VQDelayTest, AStrayReleaseDoesNothingAndReleasesOutlivingTheirOwnerAreDropped)
{
    VQDelay delay;
    int completions = 0;
    delay.setTimeToPop([&] { ++completions; });
    delay.releasePush();
    EXPECT_EQ(delay.pushTimes(), 0);
    EXPECT_EQ(completions, 0);

    auto owned = std::make_unique<VQDelay>();
    owned->setTimeToPop([&] { ++completions; });
    owned->push();
    owned.reset();
    Clock::advanceSeconds(1);
    bool marker = false;
    platform::dispatchMain([&] { marker = true; }); // behind the release on the main queue
    ASSERT_TRUE(testsupport::waitUntil([&] { return marker; }));
    EXPECT_EQ(completions, 0);
}
