#pragma once

#include "account/VQNTradeVersionControl.h"
#include "account/VQCashierDao.h"
#include "account/VQNUserLoginViewModel.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQError.h"
#include "api/VQTokenAccesser.h"
#include "api/VQUpdateAddressOpener.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/CoreTesting.h"
#include "core/options/VQUserConfigAssist.h"
#include "devices/LanClientService.h"
#include "devices/LanServerService.h"
#include "orders/OnlineOrderService.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "push/MessageCentreService.h"
#include "push/PushChannelService.h"
#include "support/EventLoop.h"
#include "support/RecordingServices.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"
#include "sync/SyncService.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

namespace storelogin {

using testsupport::ServiceJournal;
using Kind = testsupport::ScriptedPrompts::Kind;

// The data synchronisation as the login sees it: a download that reports its
// progress and succeeds or fails as the test says, delivering the demo store's
// cashiers through the cashier table's own save (as the download will).
class ScriptedSync final : public SyncService {
public:
    explicit ScriptedSync(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}

    void prepare() override {}
    void syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock failure) override
    {
        journal_->record(QStringLiteral("SyncService syncInitRequest"));
        const bool fails = fails_;
        const bool delivers = deliversCashiers_;
        platform::dispatchMain([=] {
            if (progress) {
                progress(0.1);
                progress(0.54);
                progress(0.99);
            }
            if (fails) {
                // A page failed and the download tries again, then gives up.
                VQError error = VQError::localErrorWithErrorMessage(QStringLiteral("网络不稳定"));
                if (failure) {
                    failure(error, false);
                    failure(error, true);
                }
                return;
            }
            if (delivers)
                deliverDemoCashiers();
            if (success)
                success();
        });
    }
    void handleLocalSyncData() override { journal_->record(QStringLiteral("SyncService handleLocalSyncData")); }
    void cancelQuerySyncEntityKeys() override { journal_->record(QStringLiteral("SyncService cancelQuerySyncEntityKeys")); }
    void cancelAddSyncConfirmed() override { journal_->record(QStringLiteral("SyncService cancelAddSyncConfirmed")); }
    void clearPollInitData() override { journal_->record(QStringLiteral("SyncService clearPollInitData")); }

    void setFails(bool fails) { fails_ = fails; }
    void setDeliversCashiers(bool delivers) { deliversCashiers_ = delivers; }

    static void deliverDemoCashiers()
    {
        const auto cashiers = testsupport::StandinCloud::demoStore().cashierObjects;
        ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (const QJsonObject& cashier : cashiers)
                ASSERT_TRUE(VQCashierDao::saveJsonData(cashier, db));
        }));
    }

private:
    std::shared_ptr<ServiceJournal> journal_;
    bool fails_ = false;
    bool deliversCashiers_ = true;
};

class RecordingOnlineOrders final : public OnlineOrderService {
public:
    explicit RecordingOnlineOrders(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}
    void cancelPolling() override { journal_->record(QStringLiteral("OnlineOrderService cancelPolling")); }
    void followPollingSettings() override { journal_->record(QStringLiteral("OnlineOrderService followPollingSettings")); }
    void resetOrderNumber() override { journal_->record(QStringLiteral("OnlineOrderService resetOrderNumber")); }

private:
    std::shared_ptr<ServiceJournal> journal_;
};

// How one run of the chain ended.
struct Outcome {
    bool ended = false;
    bool succeeded = false;
    bool skipCashierLogin = false;
    QList<double> progress;
};

inline const QString kVersionPath = QStringLiteral("pos/v1/version/queryLatestUserUpdateVersion");
inline const QString kSystemTimePath = QStringLiteral("system/querySystemTime");
inline const QString kUserInfoPath = QStringLiteral("auth/user/get/info");
inline const QString kShopSignInPath = QStringLiteral("myshop/v1/account/SignIn");
inline const QString kClockMessage =
    QStringLiteral("系统当前时间有误，为了保障销售数据的准确性，请即刻更新系统时间！");

// A fresh database of every table, a fresh stand-in cloud with its demo store
// (no newer version offered), scripted prompts, recording services in one
// journal and a device clock that stands still.
class StoreLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetForTesting();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        VQDBManager::initDB();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) { localschema::createTables(db); }));
        prompts = testsupport::ScriptedPrompts::install();
        cloud = std::make_unique<testsupport::StandinCloud>();
        cloud->routeFixture(kVersionPath, QStringLiteral("version_current.json"));
        testsupport::useStandinCloud(*cloud);

        journal = std::make_shared<ServiceJournal>();
        sync = std::make_shared<ScriptedSync>(journal);
        SyncService::install(sync);
        OnlineOrderService::install(std::make_shared<RecordingOnlineOrders>(journal));
        PushChannelService::install(std::make_shared<testsupport::RecordingPushChannel>(journal));
        MessageCentreService::install(std::make_shared<testsupport::RecordingMessageCentre>(journal));
        LanServerService::install(std::make_shared<testsupport::RecordingLanServer>(journal));
        LanClientService::install(std::make_shared<testsupport::RecordingLanClient>(journal));
        opener = std::make_shared<testsupport::RecordingUpdateOpener>();
        VQUpdateAddressOpener::install(opener);

        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
        VQNUserLoginViewModel::resetRefusedClockCountForTesting();
        VQNTradeVersionControl::reloadForTesting(); // the fresh home has no edition
        demo = testsupport::StandinCloud::demoStore();
        viewModel = std::make_unique<VQNUserLoginViewModel>();
    }

    void TearDown() override
    {
        viewModel.reset();
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        VQNTradeVersionControl::waitForStoredVersion(); // nothing lands in the next test's home
        testsupport::processEvents();
        VQUpdateAddressOpener::install(nullptr);
        SyncService::install(nullptr);
        OnlineOrderService::install(nullptr);
        PushChannelService::install(nullptr);
        MessageCentreService::install(nullptr);
        LanServerService::install(nullptr);
        LanClientService::install(nullptr);
        platform::Clock::setReal();
        cloud.reset();
        platform::Prompts::install(nullptr);
        testsupport::forgetStandinCloud();
        core::resetForTesting();
    }

    // Fills the form and runs `start` (login by default) to its end.
    Outcome run(std::function<void(VQNUserLoginViewModel&)> start = [](VQNUserLoginViewModel& vm) { vm.login(); })
    {
        auto outcome = std::make_shared<Outcome>();
        QObject::connect(viewModel.get(), &VQNUserLoginViewModel::progressChanged, viewModel.get(),
                         [outcome](double p) { outcome->progress << p; });
        viewModel->loginSuccessBlock = [outcome](bool skip) {
            outcome->ended = outcome->succeeded = true;
            outcome->skipCashierLogin = skip;
        };
        viewModel->loginFailBlock = [outcome] { outcome->ended = true; };
        start(*viewModel);
        EXPECT_TRUE(testsupport::waitUntil([&] { return outcome->ended; }, 15000));
        // A second end, or work still under way, would show up here.
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        QObject::disconnect(viewModel.get(), &VQNUserLoginViewModel::progressChanged, viewModel.get(), nullptr);
        return *outcome;
    }

    Outcome loginModelOne(const QString& account, const QString& password)
    {
        viewModel->setLoginModel(1);
        viewModel->setAccount(account);
        viewModel->setPassword(password);
        viewModel->isSkipCashierLoginUI = true;
        return run();
    }

    Outcome loginModelTwo(const QString& account, const QString& jobNumber, const QString& password)
    {
        viewModel->setLoginModel(2);
        viewModel->setAccount(account);
        viewModel->setJobNumber(jobNumber);
        viewModel->setPassword(password);
        viewModel->isSkipCashierLoginUI = true;
        return run();
    }

    // Every row of the option table.
    static QMap<QString, QString> options()
    {
        QMap<QString, QString> rows;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto result = db.executeQuery(QStringLiteral("select `key`, `value` from `option`"));
            while (result && result->next())
                rows.insert(result->stringForColumn(QStringLiteral("key")), result->stringForColumn(QStringLiteral("value")));
        });
        return rows;
    }

    // The cloud configuration flag of one type, "1" or removed.
    static void setConfigFlag(std::int64_t type, bool on)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=?"), type));
            if (on) {
                ASSERT_TRUE(db.executeUpdate(
                    QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (?, ?)"), type,
                    QStringLiteral("1")));
            }
        });
        VQUserConfigAssist::clearCache();
    }

    // The alerts shown so far, as "title|message|buttons".
    QStringList alerts() const
    {
        QStringList list;
        for (const auto& r : prompts->requests(Kind::Alert))
            list << QStringLiteral("%1|%2|%3").arg(r.title, r.message, r.buttons.join(QLatin1Char(',')));
        return list;
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::shared_ptr<ServiceJournal> journal;
    std::shared_ptr<ScriptedSync> sync;
    std::shared_ptr<testsupport::RecordingUpdateOpener> opener;
    testsupport::StandinCloud::DemoStore demo;
    std::unique_ptr<VQNUserLoginViewModel> viewModel;
};

} // namespace storelogin
