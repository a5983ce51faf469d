#pragma once

#include "AccountFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "api/VQUpdateAddressOpener.h"
#include "core/options/VQAppContext.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/StandinCloud.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

// Remembers the addresses the update prompt opened.
class UpdateAddressRecorder : public VQUpdateAddressOpener {
public:
    void openUpdateAddress(const QUrl& url) override
    {
        std::lock_guard lock(mutex_);
        opened_ << url.toString();
    }
    QStringList opened() const
    {
        std::lock_guard lock(mutex_);
        return opened_;
    }

private:
    mutable std::mutex mutex_;
    QStringList opened_;
};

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
        opener = std::make_shared<UpdateAddressRecorder>();
        VQUpdateAddressOpener::install(opener);
        cloud = std::make_unique<testsupport::StandinCloud>();
        const QString base = cloud->baseUrl();
        for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL",
                                 "LEDRIX_IMAGE_URL", "LEDRIX_REGISTER_URL"})
            VQAPISettings::setOverride(QString::fromLatin1(name), base);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_API_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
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
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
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
    std::shared_ptr<UpdateAddressRecorder> opener;
};
