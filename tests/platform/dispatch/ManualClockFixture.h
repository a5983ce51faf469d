#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace testsupport {

// Stops the clock at a fixed local time for the test and puts it back to real
// time afterwards, whatever the test did.
class ManualClockTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Clock::setManual(start()); }
    void TearDown() override { platform::Clock::setReal(); }

public:
    static QDateTime start() { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); }
    // Milliseconds of manual time since the test began.
    static qint64 elapsedMs() { return start().msecsTo(platform::Clock::now()); }
};

// Waits until every block queued on a serial queue so far has run, including a
// block such a block queues behind itself before it ends.
inline void drainSerial(const std::shared_ptr<platform::DispatchQueue>& queue)
{
    queue->sync([] {});
    queue->sync([] {});
}

} // namespace testsupport
