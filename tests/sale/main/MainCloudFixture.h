#pragma once

#include "MainFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPITokenOperation.h"
#include "api/VQTokenAccesser.h"
#include "stock/VQNCountControl.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/StockRoutes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>

namespace maintest {

// The dining view model against a stand-in cloud with the store "demo"
// signed in; the stock download answers 1001: 7 and 1002: 9.
class MainCloudTest : public MainTest {
public:
    inline static const QString kStock = QStringLiteral("auth/pad/products/get/stock/");

    void SetUp() override
    {
        MainTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        cloud = std::make_unique<testsupport::StandinCloud>();
        const QString base = cloud->baseUrl();
        for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL",
                                 "LEDRIX_IMAGE_URL", "LEDRIX_REGISTER_URL"})
            VQAPISettings::setOverride(QString::fromLatin1(name), base);
        VQAPISettings::setOverride(QStringLiteral("LEDRIX_API_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        VQAPIDispatcher::clearCache(QStringLiteral("demo"));
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        testsupport::installStockRoutes(*cloud);
        stockAnswer(true);
        signIn();
        addProduct(1001, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        addProduct(1002, QStringLiteral("6"), {{QStringLiteral("stock"), QStringLiteral("1")}});
        cloud->clearRequests();
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitUntil([] { return !VQAPIOperation::sharedInstance().syncSemaphore().isBusy(); },
                                           15000));
        testsupport::processEvents();
        VQNCountControl::removeAll();
        cloud.reset();
        VQAPISettings::clearOverrides();
        VQAPIDispatcher::resetForTesting();
        VQTokenAccesser::resetForTesting();
        MainTest::TearDown();
    }

    void signIn()
    {
        VQAppContext::setUsername(QStringLiteral("demo"));
        VQAppContext::setPassword(QStringLiteral("123456"));
        std::atomic<int> state{0};
        VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { state = 1; },
                                                       [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1);
        state = 0;
        VQAPITokenOperation::sharedInstance().requestUserLoginWithAccount(
            QStringLiteral("demo"), QStringLiteral("123456"), [&](const QJsonObject&) { state = 1; },
            [&](const VQError&) { state = 2; });
        ASSERT_TRUE(testsupport::waitUntil([&] { return state != 0; }, 15000));
        ASSERT_EQ(state, 1);
    }

    void stockAnswer(bool ok)
    {
        if (ok) {
            const QJsonArray stocks{QJsonObject{{QStringLiteral("productUid"), 1001}, {QStringLiteral("stock"), 7}},
                                    QJsonObject{{QStringLiteral("productUid"), 1002}, {QStringLiteral("stock"), 9}}};
            cloud->routeJson(kStock, {{QStringLiteral("status"), QStringLiteral("success")},
                                      {QStringLiteral("productStocks"), stocks}});
        } else {
            cloud->routeJson(kStock, {{QStringLiteral("status"), QStringLiteral("fail")},
                                      {QStringLiteral("errorCode"), 500},
                                      {QStringLiteral("message"), QStringLiteral("库存服务不可用")}});
        }
    }

    // Waits until the progress indicator is gone and `done` holds, then settles.
    void waitFor(const std::function<bool()>& done)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] { return !prompts->progressShown() && done(); }, 15000));
        settle();
    }

    // Switches and waits until the download (if any) has answered.
    void enter(std::int64_t mode)
    {
        const auto before = cloud->requests(kStock).size();
        main->switchModeWithModeStatus(mode);
        if (mode == 3 || mode == 6 || mode == 8)
            waitFor([&] { return cloud->requests(kStock).size() > before; });
        else
            settle();
    }

    std::unique_ptr<testsupport::StandinCloud> cloud;
};

} // namespace maintest
