#pragma once

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/database/DBConnection.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/UserDefaults.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TestHome.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QThread>

#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

inline const QString kTicketAdd = QStringLiteral("pos/v1/ticket/add");

// What one cloud call delivered, and on which threads.
struct CallOutcome {
    mutable std::mutex mutex;
    bool done = false;
    std::optional<std::any> object;
    std::optional<VQError> error;
    int successCalls = 0;
    int failureCalls = 0;
    bool blocksOnMain = true;
    QList<QJsonValue> workerAnswers;
    bool workerOffMain = true;

    bool finished() const
    {
        std::lock_guard lock(mutex);
        return done;
    }
    QJsonValue answer() const
    {
        std::lock_guard lock(mutex);
        if (!object)
            return QJsonValue(QJsonValue::Undefined);
        const QJsonValue* value = std::any_cast<QJsonValue>(&*object);
        return value ? *value : QJsonValue(QJsonValue::Undefined);
    }
};

// Each test gets a fresh stand-in cloud, fresh settings pointing at it, a
// fresh home (made by the test main), empty in-memory client state and
// scripted prompts.
class ApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
        prompts = testsupport::ScriptedPrompts::install();
        startCloud(testsupport::StandinCloud::Options());
    }

    void TearDown() override
    {
        // Nothing of this test may still run when the next one starts.
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        platform::Clock::setReal();
        cloud.reset();
        platform::Prompts::install(nullptr);
        testsupport::forgetStandinCloud();
        VQAPIOperation::sharedInstance().setTimeout(30);
    }

    void startCloud(const testsupport::StandinCloud::Options& options)
    {
        cloud.reset();
        cloud = std::make_unique<testsupport::StandinCloud>(options);
        testsupport::useStandinCloud(*cloud);
    }

    // Stores the account in the application context, loads its area
    // configuration from the stand-in and signs in, as a login would.
    void signIn(const QString& account = QStringLiteral("demo"), const QString& password = QStringLiteral("123456"))
    {
        VQAppContext::setUsername(account);
        VQAppContext::setPassword(password);
        ASSERT_TRUE(loadAreaConfiguration(account));
        std::atomic<int> state{0};
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&](const QJsonObject&) { state = 1; }, [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
        ASSERT_EQ(state, 1);
        ASSERT_EQ(VQTokenAccesser::accessToken(), cloud->accessToken());
    }

    bool loadAreaConfiguration(const QString& account, std::optional<VQError>* failure = nullptr)
    {
        std::atomic<int> state{0};
        auto error = std::make_shared<std::optional<VQError>>();
        VQAPIDispatcher::dispatcher().requestByAccount(
            account, [&] { state = 1; },
            [&, error](const VQError& e) {
                *error = e;
                state = 2;
            });
        if (!testsupport::waitUntil([&] { return state != 0; }))
            return false;
        if (failure)
            *failure = *error;
        return state == 1;
    }

    // Starts a request through the pipeline; the outcome fills in later.
    std::shared_ptr<CallOutcome> start(std::int32_t context, const QString& path,
                                       const VQAPIRequestObject& body = VQAPIRequestObject(),
                                       bool withWorkerBlock = true)
    {
        auto outcome = std::make_shared<CallOutcome>();
        VQAPIWorkerBlock worker;
        if (withWorkerBlock) {
            worker = [outcome](const QJsonValue& answer) {
                std::lock_guard lock(outcome->mutex);
                outcome->workerAnswers.append(answer);
                outcome->workerOffMain = outcome->workerOffMain && QThread::currentThread() != qApp->thread();
                return std::any(answer);
            };
        }
        VQAPIOperation::sharedInstance().requestWithAPIContext(
            context, path, body, worker,
            [outcome](const std::any& object) {
                std::lock_guard lock(outcome->mutex);
                outcome->object = object;
                ++outcome->successCalls;
                outcome->blocksOnMain = outcome->blocksOnMain && QThread::currentThread() == qApp->thread();
                outcome->done = true;
            },
            [outcome](const VQError& error) {
                std::lock_guard lock(outcome->mutex);
                outcome->error = error;
                ++outcome->failureCalls;
                outcome->blocksOnMain = outcome->blocksOnMain && QThread::currentThread() == qApp->thread();
                outcome->done = true;
            });
        return outcome;
    }

    std::shared_ptr<CallOutcome> call(std::int32_t context, const QString& path,
                                      const VQAPIRequestObject& body = VQAPIRequestObject(), bool withWorkerBlock = true)
    {
        std::shared_ptr<CallOutcome> outcome = start(context, path, body, withWorkerBlock);
        EXPECT_TRUE(testsupport::waitUntil([&] { return outcome->finished(); }, 15000)) << path.toStdString();
        // A second call of either block would show up here.
        testsupport::processEvents();
        return outcome;
    }

    static QJsonObject ok(const QJsonObject& data = QJsonObject())
    {
        return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                           {QStringLiteral("errorCode"), 0},
                           {QStringLiteral("data"), data}};
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
};
