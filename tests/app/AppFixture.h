#pragma once

#include "app/ADSupportApplication.h"
#include "app/VQAppControl.h"
#include "app/VQAppDelegate.h"
#include "core/screens/MainScreen.h"
#include "core/screens/VQViewController.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"
#include "support/RecordingServices.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QWidget>

#include <memory>

// Screens in the role of the two main sale screens.
class DiningMainScreenDouble : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    Kind mainScreenKind() const override { return Kind::Dining; }
};

class RetailMainScreenDouble : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    Kind mainScreenKind() const override { return Kind::Retail; }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services = std::make_unique<testsupport::RecordingServices>();
        // The launch reads and writes options before anything in this program
        // has created their tables (the data synchronisation creates them).
        noTables = std::make_unique<testsupport::ExpectedLog>(QStringLiteral("ledrix.db"), QStringLiteral("no such table"));
        notSaved = std::make_unique<testsupport::ExpectedLog>(QStringLiteral("ledrix.db"), QStringLiteral("saved"));
    }
    void TearDown() override
    {
        VQAppControl::setLaunchStepObserverForTesting(nullptr);
        delegate.reset();
        platform::Clock::setReal();
        platform::Prompts::install(nullptr);
        settle();
        services.reset();
    }

    static ADSupportApplication& application() { return *ADSupportApplication::instance(); }

    // The launch as the application object starts it.
    VQAppDelegate& launch()
    {
        delegate = std::make_unique<VQAppDelegate>();
        EXPECT_TRUE(delegate->didFinishLaunching());
        settle();
        return *delegate;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            testsupport::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Pictures a reviewer can look at: LEDRIX_TEST_ARTIFACTS (ctest sets the build's
    // test-artifacts folder), else test-artifacts in the working folder.
    static QString saveArtifact(QWidget* widget, const QString& name)
    {
        QString folder = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (folder.isEmpty())
            folder = QStringLiteral("test-artifacts");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
        return path;
    }

    std::unique_ptr<testsupport::RecordingServices> services;
    std::unique_ptr<testsupport::ExpectedLog> noTables;
    std::unique_ptr<testsupport::ExpectedLog> notSaved;
    std::unique_ptr<VQAppDelegate> delegate;
};

// Counts the notices of one name while it lives.
class NoticeCounter {
public:
    explicit NoticeCounter(const char* name)
        : token_(platform::NotificationCenter::defaultCenter().addObserver(
              QString::fromLatin1(name), nullptr, [this](const platform::Notification&) { ++count; }))
    {
    }
    ~NoticeCounter() { platform::NotificationCenter::defaultCenter().removeObserver(token_); }
    int count = 0;

private:
    platform::NotificationCenter::Token token_;
};
