#pragma once

#include "AccountFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQUpdateAddressOpener.h"
#include "core/options/VQAppContext.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <atomic>
#include <memory>

// The account fixture with the stand-in cloud behind every cloud setting, the
// store "demo" signed in (cashier "1001", password "8888"), scripted prompts
// and a recording update opener.
class AccountCloudTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        prompts = testsupport::ScriptedPrompts::install();
        opener = std::make_shared<testsupport::RecordingUpdateOpener>();
        VQUpdateAddressOpener::install(opener);
        cloud = std::make_unique<testsupport::StandinCloud>();
        testsupport::useStandinCloud(*cloud);
        signIn();
    }

    void TearDown() override
    {
        // Nothing of this test may still run when the next one starts.
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        platform::Clock::setReal();
        cloud.reset();
        VQUpdateAddressOpener::install(nullptr);
        platform::Prompts::install(nullptr);
        testsupport::forgetStandinCloud();
        QCoreApplication::setApplicationVersion(QString());
        AccountTest::TearDown();
    }

    void signIn()
    {
        const QString account = QStringLiteral("demo");
        const QString password = QStringLiteral("123456");
        VQAppContext::setUsername(account);
        VQAppContext::setPassword(password);
        std::atomic<int> state{0};
        VQAPIDispatcher::dispatcher().requestByAccount(account, [&] { state = 1; }, [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
        ASSERT_EQ(state, 1);
        state = 0;
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&](const QJsonObject&) { state = 1; }, [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
        ASSERT_EQ(state, 1);
    }

    // The alerts shown so far, as "message [button|button]".
    QStringList alerts() const
    {
        QStringList shown;
        for (const auto& request : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            shown << QStringLiteral("%1 [%2]").arg(request.message, request.buttons.join(u'|'));
        return shown;
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::shared_ptr<testsupport::RecordingUpdateOpener> opener;
};
