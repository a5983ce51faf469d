#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClockFixture.h"
#include "support/EventLoop.h"

#include <QDateTime>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using platform::Clock;

using ClockManualTest = testsupport::ManualClockTest;

TEST_F(ClockManualTest, StandsStillUntilAdvancedThenMovesWallAndMonotonicTogether)
{
    const auto mono = Clock::monotonic();
    EXPECT_EQ(Clock::now(), start());
    EXPECT_EQ(Clock::now().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(Clock::monotonic(), mono);

    Clock::advanceSeconds(1.5);
    EXPECT_EQ(elapsedMs(), 1500);
    EXPECT_EQ(Clock::nowMSecsSinceEpoch(), start().toMSecsSinceEpoch() + 1500);
    EXPECT_EQ(Clock::monotonic() - mono, std::chrono::milliseconds(1500));

    // Setting a new wall time keeps the monotonic clock where it was.
    Clock::setManual(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    EXPECT_EQ(Clock::now(), QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    EXPECT_EQ(Clock::monotonic() - mono, std::chrono::milliseconds(1500));
}

TEST(ClockRealTest, BackToRealTimeWithoutGoingBackAndPendingWorkKeepsItsDelay)
{
    Clock::setManual(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    Clock::advanceSeconds(3600);
    const auto manualMono = Clock::monotonic();
    auto fired = std::make_shared<std::atomic<bool>>(false);
    platform::dispatchMainAfter(0.02, [fired] { *fired = true; });
    Clock::setReal();

    EXPECT_FALSE(Clock::isManual());
    EXPECT_LE(std::abs(Clock::now().msecsTo(QDateTime::currentDateTime())), 1000);
    EXPECT_GE(Clock::monotonic(), manualMono);
    // Now due 20 ms of real time later, through the scheduler's own thread.
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired->load(); }));
}

TEST(ClockRealTest, SecondsBecomeWholeNanosecondsByTruncation)
{
    EXPECT_EQ(Clock::fromSeconds(1.5).count(), 1'500'000'000);
    EXPECT_EQ(Clock::fromSeconds(1e-9 * 2.5).count(), 2);
    EXPECT_EQ(Clock::fromSeconds(-1).count(), 0);
    EXPECT_EQ(Clock::fromSeconds(std::nan("")).count(), 0);
    EXPECT_GT(Clock::fromSeconds(1e300).count(), 0);
}
