// Draining an upload backlog against the stand-in cloud: 1,000 unsent orders
// of 20 lines each (20,000 `item` rows) go in batches of 10 through the
// upload pump; the clock is manual, so the 1-second pauses between batches
// cost nothing and the figure is the time per batch (read, convert, send,
// answer, mark).
#include "account/VQCashierDao.h"
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQTokenAccesser.h"
#include "catalog/VQProductDao.h"
#include "catalog/unpack/VQOfflineUnPackCaseProductDao.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigDao.h"
#include "payment/VQTicketPayment.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "restaurant/VQRestaurantAreaDao.h"
#include "restaurant/VQRestaurantTableDao.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "support/cloud/StandinCloud.h"
#include "support/cloud/TicketRoutes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kOrders = 1000;
constexpr int kLines = 20;

bool createAndFill()
{
    return VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::createTableWithDB(db) || !VQOrderDao::createTableWithDB(db)
            || !VQProductDao::createTableWithDB(db) || !VQCashierDao::createTableWithDB(db)
            || !VQRestaurantTableDao::createTableWithDB(db) || !VQRestaurantAreaDao::createTableWithDB(db)
            || !VQUserConfigDao::createTableWithDB(db) || !VQOfflineUnPackCaseProductDao::createTableWithDB(db)
            || !VQOfflineRequestUnpackApiFailObjectDao::createTableWithDB(db);
        for (int i = 1; i <= kOrders && !rollback; ++i) {
            VQOrder order;
            order.uid = 1734000000000000000LL + i;
            order.sn = QStringLiteral("20261217%1").arg(i, 13, 10, QLatin1Char('0'));
            order.datetime = QDateTime(QDate(2026, 12, 17), QTime(8, 0)).addSecs(i);
            order.netAmount = platform::Decimal(240);
            order.realReceiveAmount = platform::Decimal(240);
            order.discount = platform::Decimal(100);
            auto cash = std::make_shared<VQTicketPayment>();
            cash->payMethod = QStringLiteral("现金");
            cash->amount = platform::Decimal(240);
            order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash};
            for (int l = 0; l < kLines; ++l) {
                auto item = std::make_shared<VQItem>();
                item->uid = 1000000LL + static_cast<std::int64_t>(i) * 100 + l;
                item->productUid = l + 1;
                item->productName = QStringLiteral("商品");
                item->quantity = 1;
                item->netAmount = platform::Decimal(12);
                item->productSellingPrice = platform::Decimal(12);
                item->discount = platform::Decimal(100);
                order.items.append(item);
            }
            rollback = !VQOrderDao::saveOrder(order, db);
        }
    });
}

std::int64_t unsent()
{
    return VQOrderDao::unsentOrdersCount();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("ledrix.*.debug=false\nledrix.*.info=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    VQDBManager::initDB();
    if (!createAndFill()) {
        std::fprintf(stderr, "filling the backlog failed\n");
        return 1;
    }
    testsupport::StandinCloud standin;
    auto book = testsupport::TicketBook::install(standin, QStringLiteral("12345"));
    for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL"})
        VQAPISettings::setOverride(QString::fromLatin1(name), standin.baseUrl());
    standin.setTokens(QStringLiteral("bench-access"), QStringLiteral("bench-refresh"));
    VQTokenAccesser::setAccessToken(QStringLiteral("bench-access"));
    VQTokenAccesser::setRefreshToken(QStringLiteral("bench-refresh"));
    (void)VQAppContext::setUsername(QStringLiteral("demo"));
    (void)VQAppContext::setUserid(QStringLiteral("12345"));
    bool loaded = false;
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { loaded = true; },
                                                   [&](const VQError&) { loaded = true; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    std::vector<double> batchMs;
    QElapsedTimer total;
    total.start();
    VQCashierSigninAndSignoutSubmission::requestCashierSignoutList();
    std::int64_t left = unsent();
    while (left > 0) {
        QElapsedTimer batch;
        batch.start();
        const std::int64_t before = left;
        qint64 nudged = 0;
        while (left == before && batch.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            left = unsent();
            // The pause may have been scheduled just after the clock moved.
            if (batch.elapsed() - nudged > 200) {
                nudged = batch.elapsed();
                platform::Clock::advanceSeconds(1.0);
            }
        }
        if (left == before) {
            std::fprintf(stderr, "a batch did not go through\n");
            return 1;
        }
        batchMs.push_back(static_cast<double>(batch.nsecsElapsed()) / 1e6);
        platform::Clock::advanceSeconds(1.0); // the pause, without waiting for it
    }
    std::sort(batchMs.begin(), batchMs.end());
    std::printf("drained %d orders (%d item rows) in %zu batches, %.0f ms in all\n", kOrders, kOrders * kLines,
                batchMs.size(), static_cast<double>(total.elapsed()));
    std::printf("time per batch: median %.1f ms, 95th percentile %.1f ms; tickets stored %lld\n",
                batchMs[batchMs.size() / 2], batchMs[static_cast<std::size_t>(0.95 * double(batchMs.size() - 1))],
                static_cast<long long>(book->tickets().size()));
    platform::Clock::setReal();
    return 0;
}
