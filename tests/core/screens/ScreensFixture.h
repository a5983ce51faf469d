#pragma once

#include "core/ServiceCallLog.h"
#include "core/VQNConfigControl.h"
#include "core/VQOptionControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

// Every test starts with nothing remembered by the shell's own singletons and
// with the real clock; the test main gives it a fresh home folder.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.db.warning=false"));
        VQOptionControl::resetForTesting();
        VQNConfigControl::resetForTesting();
        core::ServiceCallLog::clear();
    }
    void TearDown() override
    {
        platform::Clock::setReal();
        platform::Prompts::install(nullptr);
        testsupport::processEvents();
        VQOptionControl::resetForTesting();
        VQNConfigControl::resetForTesting();
    }

    // Runs what the main queue has been handed (timers that fell due, posted
    // blocks) and deletes what was left for deletion.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            testsupport::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};
