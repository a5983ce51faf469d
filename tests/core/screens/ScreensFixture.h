#pragma once

#include "core/options/VQNConfigControl.h"
#include "core/options/VQOptionControl.h"
#include "push/screens/RootNavigationReminders.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

#include <memory>

// Every test starts with nothing remembered by the shell's own singletons, with
// the real clock and with recording services installed; the test main gives it
// a fresh home folder.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VQOptionControl::resetForTesting();
        VQNConfigControl::resetForTesting();
        services = std::make_unique<testsupport::RecordingServices>();
        installRootNavigationReminders();
    }
    void TearDown() override
    {
        platform::Clock::setReal();
        platform::Prompts::install(nullptr);
        testsupport::processEvents();
        VQOptionControl::resetForTesting();
        VQNConfigControl::resetForTesting();
        services.reset();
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

    std::unique_ptr<testsupport::RecordingServices> services;
};
