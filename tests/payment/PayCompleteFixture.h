#pragma once

#include "PaymentFixture.h"

#include "api/VQAPIDispatcher.h"
#include "api/VQAPIOperation.h"
#include "api/VQAPITokenOperation.h"
#include "catalog/CatalogNotices.h"
#include "catalog/VQProductDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "members/VQMember.h"
#include "passes/VQPassProductManager.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "printing/VQPrintManager.h"
#include "printing/VQTCPService.h"
#include "printing/VQThirdPartyPaymentTradeCertificatePrint.h"
#include "printing/kitchen/KitchenPrintJournal.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "sale/upload/VQOrderService.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/cloud/CloudSettings.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/TicketRoutes.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// The whole local schema, the demo store signed in against a fresh stand-in
// cloud that keeps the tickets it accepts, a receipt printer listening on
// loopback, and a signed-in cashier (uid 501) whose rights a test grants.
class PayCompleteTest : public PaymentTest {
public:
    static constexpr std::int64_t kCashier = 501;

    void SetUp() override
    {
        PaymentTest::SetUp();
        QLoggingCategory::setFilterRules(QStringLiteral("ledrix.api.*.debug=false\nledrix.api.*.info=false"));
        prompts = testsupport::ScriptedPrompts::install();
        cloud = std::make_unique<testsupport::StandinCloud>();
        testsupport::useStandinCloud(*cloud);
        book = testsupport::TicketBook::install(*cloud, QStringLiteral("12345"));
        (void)VQAppContext::setUserid(QStringLiteral("12345"));
        VQOrderService::resetRetryTimes();
        printer = std::make_unique<testsupport::PrinterListener>();
        qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(printer->port()));
        setOption(QStringLiteral("vq_epson_ips"), printer->address());
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = kCashier;
        VQAppContext::setCashier(cashier);
        kitchenprintjournal::clear();
        VQThirdPartyPaymentTradeCertificatePrint::clearPrinted();
        VQPassProductManager::clearSaleUses();
        notices = std::make_shared<Notices>();
        observation = platform::NotificationCenter::defaultCenter().addObserver(
            UpdateProductStockNotification, nullptr, [n = notices](const platform::Notification& notice) {
                std::lock_guard lock(n->mutex);
                n->values.append({notice.userInfo.value(ProductUidForUpdateProductStockNotification)
                                      .value<platform::Decimal>()
                                      .longLongValue(),
                                  notice.userInfo.value(ProductStockForUpdateProductStockNotification)
                                      .value<platform::Decimal>()});
            });
        signIn();
    }

    void TearDown() override
    {
        // Nothing of this test may still run when the next one starts.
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
        VQPrintManager::manager().waitIdleForTesting();
        VQTCPService::sharedInstance().waitIdleForTesting();
        platform::NotificationCenter::defaultCenter().removeObserver(observation);
        VQAppContext::setCashier(nullptr);
        cloud.reset();
        platform::Prompts::install(nullptr);
        testsupport::forgetStandinCloud();
        printer.reset();
        qunsetenv("LEDRIX_PRINTER_PORT");
        PaymentTest::TearDown();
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

    static void setOption(const QString& key, const QString& value) { ASSERT_TRUE(VQOptionDao::setOptionValue(value, key)); }
    // Removes a stored option (and from the cache the reads go through).
    static void removeOption(const QString& key)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `option` where `key`=?"), {key}));
            VQOptionDao::reloadCacheWithDB(db);
        });
    }
    static void grantDrawerRight()
    {
        exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,1)"),
             {QString::number(kCashier), QString::number(cashierauth::kOpenCashDrawer)});
    }

    static platform::Decimal dec(const char* text) { return platform::Decimal::fromString(QString::fromUtf8(text)); }

    // A catalogue product with its stock.
    static void product(std::int64_t uid, const char* stock, int enabled = 1)
    {
        exec(QStringLiteral("insert into `product`(`uid`,`name`,`selling_price`,`buying_price`,`stock`,`enabled`) "
                            "values(?,?,'10','4',?,?)"),
             {QString::number(uid), QStringLiteral("商品%1").arg(uid), QString::fromUtf8(stock), enabled});
    }
    static QString stockOf(std::int64_t uid)
    {
        const QStringList values = strings(QStringLiteral("stock"), QStringLiteral("select `stock` from `product` where `uid`=?"),
                                           {QString::number(uid)});
        return values.isEmpty() ? QString() : values.first();
    }

    static std::shared_ptr<VQTicketPayment> payment(const char* method, int code, const char* amount)
    {
        auto p = std::make_shared<VQTicketPayment>();
        p->name = QString::fromUtf8(method);
        p->payMethod = QString::fromUtf8(method);
        p->payMethodCode = code;
        p->amount = dec(amount);
        return p;
    }
    static std::shared_ptr<VQItem> line(std::int64_t productUid, double quantity, const char* price)
    {
        auto item = std::make_shared<VQItem>();
        item->uid = productUid * 10;
        item->productUid = productUid;
        item->productName = QStringLiteral("商品%1").arg(productUid);
        item->quantity = quantity;
        item->productSellingPrice = dec(price);
        item->productBuyingPrice = dec("4");
        item->netAmount = dec(price) * VQProductDao::sixDecimals(quantity);
        item->discount = platform::Decimal(100);
        return item;
    }

    // A completion record of the given lines paid with the given payments;
    // `amount` is what was due.
    static VQPayCompleteInfo record(const QList<std::shared_ptr<VQItem>>& items,
                                    const QList<std::shared_ptr<VQTicketPayment>>& payments, const char* amount,
                                    std::int64_t receiptOrderType = 0)
    {
        auto info = std::make_shared<VQPayInfo>();
        info->amount = dec(amount);
        info->originalAmount = dec(amount);
        info->orderDiscount = platform::Decimal(100);
        info->ticketpayments = payments;
        auto order = std::make_shared<VQOrder>();
        order->uid = ++nextOrderUid;
        order->discount = platform::Decimal(100);
        return VQPayCompleteInfo(receiptOrderType, false, info, nullptr, nullptr, order, {}, false, false, items, {},
                                 nullptr);
    }

    struct Notice {
        std::int64_t productUid = 0;
        platform::Decimal stock;
    };
    QList<Notice> stockNotices() const
    {
        std::lock_guard lock(notices->mutex);
        return notices->values;
    }
    // Lets queued main-queue work (the notices) run.
    static void settle() { testsupport::waitUntil([] { return false; }, 200); }

    struct Notices {
        std::mutex mutex;
        QList<Notice> values;
    };

    static inline std::int64_t nextOrderUid = 880000;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<testsupport::StandinCloud> cloud;
    std::shared_ptr<testsupport::TicketBook> book;
    std::unique_ptr<testsupport::PrinterListener> printer;
    std::shared_ptr<Notices> notices;
    platform::NotificationCenter::Token observation;
};
