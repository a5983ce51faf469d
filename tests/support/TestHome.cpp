#include "support/TestHome.h"

#include "core/options/CoreTesting.h"
#include "platform/dispatch/DelayScheduler.h"
#include "platform/dispatch/DispatchShutdown.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace testsupport {
namespace {

std::unique_ptr<QTemporaryDir> currentHome;

// Gives every test a fresh home folder, so no test sees another's data.
class FreshHomeListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        core::resetForTesting();
        currentHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/ledrix-test-XXXXXX");
        qputenv("LEDRIX_HOME", currentHome->path().toLocal8Bit());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Late writes of the test's queues land in its own folder, never in a
        // removed one or the next test's; work it delayed is not started.
        platform::DelayScheduler::instance().dropPendingForTesting();
        platform::DispatchShutdown::waitUntilIdleForTesting(std::chrono::seconds(2));
        // Close connections and drop caches before the folder goes away.
        core::resetForTesting();
        currentHome.reset();
        qunsetenv("LEDRIX_HOME");
    }
};

} // namespace

QString testHome()
{
    return currentHome ? currentHome->path() : QString();
}

void installFreshHomeListener()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHomeListener);
}

} // namespace testsupport
