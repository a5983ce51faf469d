#include "support/LogGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcGuarded, "ledrix.platform.guardtest")

void warnOnce()
{
    qCWarning(lcGuarded) << "the printer is gone";
}

void criticalOnce()
{
    qCCritical(lcGuarded) << "a block threw";
}

void expectNothing()
{
    const testsupport::ExpectedLog expected(QStringLiteral("ledrix.platform.guardtest"), QStringLiteral("gone"), true);
}

// A warning the test did not declare fails it, so a real fault cannot hide in the log.
TEST(LogGuard, AnUndeclaredWarningOrCriticalFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(warnOnce(), "unexpected warning [ledrix.platform.guardtest] the printer is gone");
    EXPECT_NONFATAL_FAILURE(criticalOnce(), "unexpected critical");
}

TEST(LogGuard, ADeclaredMessageIsAllowedAndCountedOnlyWhileDeclared)
{
    {
        const testsupport::ExpectedLog expected(QStringLiteral("ledrix.platform"), QStringLiteral("gone"), true);
        warnOnce();
        warnOnce();
        EXPECT_EQ(expected.count(), 2);
        EXPECT_NONFATAL_FAILURE(criticalOnce(), "unexpected critical"); // other text
    }
    EXPECT_NONFATAL_FAILURE(warnOnce(), "unexpected warning");
    EXPECT_NONFATAL_FAILURE(expectNothing(), "none came");
}

} // namespace
