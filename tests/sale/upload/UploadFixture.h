#pragma once

#include "OrderFixture.h"

#include "account/VQCashierDao.h"
#include "account/VQNTradeVersionControl.h"
#include "api/ReachabilitySource.h"
#include "api/VQAPIDispatcher.h"
#include "catalog/unpack/VQOfflineUnPackCaseProductDao.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQNHandoverLocalHistoryDao.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPITokenOperation.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "restaurant/VQRestaurantTableDao.h"
#include "sale/upload/VQOrderService.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/TicketRoutes.h"

#include <QLoggingCategory>

#include <atomic>
#include <mutex>

// The network as reachable: the upload pump sends only then.
class UploadReachableNetwork final : public ReachabilitySource {
public:
    void start(Report report) override { report(2); }
    std::int64_t currentStatus() const override { return 2; }
};

// The sale tables with the cashier, table and configuration rows the body
// reads; the demo store signed in against a fresh stand-in that keeps the
// tickets it accepts (store user id 12345).
class UploadTest : public OrderTest {
public:
    static inline const QString kUserId = QStringLiteral("12345");

    void SetUp() override
    {
        OrderTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQCashierDao::createTableWithDB(db));
            ASSERT_TRUE(VQRestaurantTableDao::createTableWithDB(db));
            ASSERT_TRUE(VQRestaurantAreaDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
            ASSERT_TRUE(VQOfflineUnPackCaseProductDao::createTableWithDB(db));
            ASSERT_TRUE(VQOfflineRequestUnpackApiFailObjectDao::createTableWithDB(db));
            ASSERT_TRUE(VQNHandoverLocalHistoryDao::createTableWithDB(db));
        });
        ReachabilitySource::install(std::make_shared<UploadReachableNetwork>());
        VQUserConfigAssist::clearCache();
        prompts = testsupport::ScriptedPrompts::install();
        cloud = std::make_unique<testsupport::StandinCloud>();
        testsupport::useStandinCloud(*cloud);
        book = testsupport::TicketBook::install(*cloud, kUserId);
        (void)VQAppContext::setUserid(kUserId);
        VQOrderService::resetRetryTimes();
        states = std::make_shared<Recorded>();
        observation = platform::NotificationCenter::defaultCenter().addObserver(
            VQOrderService::kNotification, nullptr, [s = states](const platform::Notification& notice) {
                std::lock_guard lock(s->mutex);
                s->values.append(notice.userInfo.value(VQOrderService::kStateKey).toBool());
            });
    }

    void TearDown() override
    {
        platform::Clock::setReal();
        // Nothing of this test may still run when the next one starts: the
        // pauses after answers end, and the pump runs they start.
        int requests = -1;
        while (requests != cloud->requestCount()) {
            requests = cloud->requestCount();
            testsupport::waitUntil([] { return false; }, 1300);
            EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
            VQCashierSigninAndSignoutSubmission::waitForPump();
            EXPECT_TRUE(VQOrderService::sharedInstance().waitUntilIdle(15000));
        }
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        platform::NotificationCenter::defaultCenter().removeObserver(observation);
        cloud.reset();
        platform::Prompts::install(nullptr);
        testsupport::forgetStandinCloud();
        ReachabilitySource::install(nullptr);
        platform::UserDefaults::standard().remove(QStringLiteral("use_coupon_fee"));
        VQNTradeVersionControl::setVersion(0);
        OrderTest::TearDown();
    }

    void signIn()
    {
        const QString account = QStringLiteral("demo");
        const QString password = QStringLiteral("123456");
        (void)VQAppContext::setUsername(account);
        (void)VQAppContext::setPassword(password);
        std::atomic<int> area{0};
        VQAPIDispatcher::dispatcher().requestByAccount(account, [&] { area = 1; }, [&](const VQError&) { area = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return area != 0; }));
        ASSERT_EQ(area, 1);
        std::atomic<int> state{0};
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            account, password, [&](const QJsonObject&) { state = 1; }, [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }));
        ASSERT_EQ(state, 1);
    }

    // Unsent orders 1..count, order i dated i minutes after noon (so the
    // highest uid is the newest).
    static void storeUnsent(int count)
    {
        for (int i = 1; i <= count; ++i) {
            auto order = paidOrder(i, 1, i);
            ASSERT_TRUE(save(*order));
        }
    }

    int tickets() const { return cloud->requestCount(QStringLiteral("pos/v1/ticket/add")); }

    // Lets due work run, then moves the manual clock on by a second at a time
    // until the condition holds (at most `seconds` times).
    static bool runUntil(const std::function<bool()>& condition, int seconds = 30)
    {
        for (int i = 0; i <= seconds; ++i) {
            if (testsupport::waitUntil(condition, 1500))
                return true;
            platform::Clock::advanceSeconds(1.0);
        }
        return condition();
    }

    QList<bool> notices() const
    {
        std::lock_guard lock(states->mutex);
        return states->values;
    }

    struct Recorded {
        std::mutex mutex;
        QList<bool> values;
    };

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::TicketBook> book;
    std::shared_ptr<Recorded> states;
    platform::NotificationCenter::Token observation;
};
