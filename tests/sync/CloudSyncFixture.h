#pragma once

#include "SyncFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "catalog/VQProductLoader.h"
#include "core/options/VQAppContext.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/CloudSyncTables.h"
#include "support/cloud/StandinCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>
#include <functional>
#include <memory>

// The sync fixture with a stand-in cloud behind every cloud setting, its
// "pos/v1/sync/sync" answered from `tables`, the store "demo" signed in and
// scripted prompts.
class CloudSyncTest : public SyncTest {
protected:
    void SetUp() override
    {
        SyncTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        prompts = testsupport::ScriptedPrompts::install();
        startCloud();
    }

    // A fresh stand-in behind every cloud setting, the store signed in on it.
    void startCloud()
    {
        cloud.reset();
        cloud = std::make_unique<testsupport::StandinCloud>();
        const QString base = cloud->baseUrl();
        for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL",
                                 "LEDRIX_IMAGE_URL", "LEDRIX_REGISTER_URL"})
            VQAPISettings::setOverride(QString::fromLatin1(name), base);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_API_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        // The area configuration kept for the account names the previous stand-in.
        VQAPIDispatcher::clearCache(QStringLiteral("demo"));
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        tables.serve(*cloud);
        signIn(QStringLiteral("demo"), QStringLiteral("123456"));
    }

    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        cloud.reset();
        platform::Prompts::install(nullptr);
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        VQProductLoader::clear(); // a pushed change's rebuild must not reach the next test's tables
        SyncTest::TearDown();
    }

    void signIn(const QString& account, const QString& password)
    {
        VQAppContext::setUsername(account);
        VQAppContext::setPassword(password);
        std::atomic<int> state{0};
        QString problem;
        VQAPIDispatcher::dispatcher().requestByAccount(account, [&] { state = 1; }, [&](const VQError& error) {
            problem = error.errorMessage;
            state = 2;
        });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1) << problem.toStdString();
        state = 0;
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&](const QJsonObject&) { state = 1; }, [&](const VQError& error) {
                problem = error.errorMessage;
                state = 2;
            });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1) << problem.toStdString();
    }

    static void wait(const std::function<bool()>& done, int ms = 30000)
    {
        ASSERT_TRUE(testsupport::waitUntil(done, ms));
        // A second call of a block would show up here.
        testsupport::processEvents();
    }

    // Alerts shown so far, as "message [buttons]".
    QStringList alerts() const
    {
        QStringList shown;
        for (const auto& request : prompts->requests(testsupport::ScriptedPrompts::Kind::Alert))
            shown << QStringLiteral("%1 [%2]").arg(request.message, request.buttons.join(u'|'));
        return shown;
    }

    static int count(const QString& table)
    {
        int n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) {
            n = static_cast<int>(db.intForQuery(QStringLiteral("select count(*) from `%1`").arg(table)).value_or(-1));
        });
        return n;
    }

    testsupport::CloudSyncTables tables;
    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
};
