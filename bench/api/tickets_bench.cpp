// Cloud tickets turned into the system's orders and lines: a member history
// of 500 tickets, and the details of a 200-line ticket looked up against a
// 100,000-product catalogue. What matters is the counter: the longest time
// the main thread could not run its events while a call was answered (it
// must stay under one frame, 16 ms).
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQTokenAccesser.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "sale/cart/VQItem.h"
#include "core/database/VQOptionDao.h"
#include "support/cloud/StandinCloud.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace ticketsbench_detail {

constexpr int kProducts = 100000;
constexpr int kTickets = 500;
constexpr int kLines = 200;

QJsonObject historyAnswer()
{
    QJsonArray tickets;
    for (int i = 0; i < kTickets; ++i) {
        tickets.append(QJsonObject{{QStringLiteral("uid"), qint64(1700000000000000000LL) + i},
                                   {QStringLiteral("cashierUid"), 11},
                                   {QStringLiteral("customerUid"), 501},
                                   {QStringLiteral("datetime"), QStringLiteral("2024-03-05 08:09:10")},
                                   {QStringLiteral("sn"), QStringLiteral("202403050809%1").arg(i, 5, 10, QLatin1Char('0'))},
                                   {QStringLiteral("discount"), 100},
                                   {QStringLiteral("totalAmount"), 12.5 + i},
                                   {QStringLiteral("totalProfit"), 3.1},
                                   {QStringLiteral("rounding"), 0.02},
                                   {QStringLiteral("refund"), i % 7 == 0}});
    }
    return {{QStringLiteral("status"), QStringLiteral("success")},
            {QStringLiteral("errorCode"), 0},
            {QStringLiteral("data"), tickets}};
}

QJsonObject detailsAnswer()
{
    QJsonArray lines;
    for (int i = 0; i < kLines; ++i) {
        lines.append(QJsonObject{
            {QStringLiteral("orderUid"), 901},
            {QStringLiteral("productUid"), qint64(1000 + i * 499)},
            {QStringLiteral("name"), QStringLiteral("商品%1").arg(i)},
            {QStringLiteral("sellPrice"), 12.5},
            {QStringLiteral("buyPrice"), 3.3},
            {QStringLiteral("totalAmount"), 25},
            {QStringLiteral("quantity"), 2},
            {QStringLiteral("guiderUidList"), QJsonArray()},
            {QStringLiteral("saleGuiderList"), QJsonArray{QJsonObject{{QStringLiteral("guiderUid"), 7}}}},
            {QStringLiteral("ticketItemAttributes"),
             QJsonArray{QJsonObject{{QStringLiteral("attributeName"), QStringLiteral("大杯")},
                                    {QStringLiteral("attributeValue"), QStringLiteral("2")}}}}});
    }
    const QJsonArray payments{QJsonObject{{QStringLiteral("payMethod"), QStringLiteral("Cash")},
                                          {QStringLiteral("payMethodCode"), 1},
                                          {QStringLiteral("amount"), 5000}}};
    return {{QStringLiteral("status"), QStringLiteral("success")},
            {QStringLiteral("errorCode"), 0},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("remark"), QStringLiteral("")},
                                                 {QStringLiteral("ticketItems"), lines},
                                                 {QStringLiteral("ticketpayments"), payments}}}};
}

void fillCatalogue()
{
    VQDatabase::inDatabase([](DBConnection& db) {
        if (!VQProductDao::createTableWithDB(db) || !db.beginTransaction())
            return;
        for (int i = 0; i < kProducts; ++i) {
            (void)db.executeUpdate(QStringLiteral("insert or replace into `product` (`uid`, `name`, `buying_price`, "
                                                  "`selling_price`, `enabled`) values (?, ?, '3.3', '12.5', 1)"),
                                   QString::number(1000 + i), QStringLiteral("商品%1").arg(i));
        }
        (void)db.commit();
    });
}

// Runs the call to its end while a 1 ms main-thread timer measures the
// longest stretch in which it could not fire.
double longestMainBlockMs(const std::function<void(std::function<void()> done)>& call)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticker.start();
    bool finished = false;
    call([&] { finished = true; });
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    return double(longest) / 1e6;
}

void report(benchmark::State& state, double worstMs)
{
    state.counters["max_main_block_ms"] = worstMs;
    if (worstMs > 16.0)
        state.SkipWithError("the main thread was blocked for more than 16 ms");
}

} // namespace ticketsbench_detail

using namespace ticketsbench_detail;

static void BM_MemberHistory500Tickets(benchmark::State& state)
{
    const QVariantMap query{{QStringLiteral("account"), QStringLiteral("demo")}, {QStringLiteral("customerUid"), 501}};
    double worst = 0;
    for (auto _ : state) {
        std::size_t count = 0;
        worst = std::max(worst, longestMainBlockMs([&](std::function<void()> done) {
            VQNMainHttpManager::requestCustomerHistoryTicketDetails(
                query, nullptr, nullptr,
                [&count, done](const auto&, const VQNMainHttpManager::OrderList& orders) {
                    count = std::size_t(orders.size());
                    done();
                },
                [done](const VQError& error) {
                    std::fprintf(stderr, "history: %s\n", qPrintable(error.errorMessage));
                    done();
                });
        }));
        if (count != kTickets)
            state.SkipWithError("history conversion failed");
    }
    report(state, worst);
}
BENCHMARK(BM_MemberHistory500Tickets)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_TicketDetails200Lines(benchmark::State& state)
{
    const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demo")}, {QStringLiteral("ticketUid"), QStringLiteral("901")}};
    double worst = 0;
    for (auto _ : state) {
        qsizetype withProduct = 0;
        worst = std::max(worst, longestMainBlockMs([&](std::function<void()> done) {
            VQNMainHttpManager::requestCustomerTicketDetails(
                body,
                [&withProduct, done](const auto& items, const QJsonValue&, const auto&) {
                    for (const auto& item : items)
                        withProduct += item->product() ? 1 : 0;
                    done();
                },
                [done](const VQError&) { done(); });
        }));
        if (withProduct != kLines)
            state.SkipWithError("ticket details conversion failed");
    }
    report(state, worst);
}
BENCHMARK(BM_TicketDetails200Lines)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("ledrix.*.debug=false\nledrix.*.info=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    benchmark::Initialize(&argc, argv);

    VQDBManager::initDB();
    VQDatabase::inDatabase([](DBConnection& db) {
        if (!VQOptionDao::createTableWithDB(db))
            std::fprintf(stderr, "option table not made\n");
    });
    fillCatalogue();
    testsupport::StandinCloud standin;
    const QJsonObject history = historyAnswer();
    const QJsonObject details = detailsAnswer();
    standin.routeJson(QStringLiteral("pos/v1/ticket/queryCustomerHistoryTicketSimpleDetails"), history);
    standin.routeJson(QStringLiteral("pos/v1/ticket/queryTicketDetails"), details);
    for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL"})
        VQAPISettings::setOverride(QString::fromLatin1(name), standin.baseUrl());
    standin.setTokens(QStringLiteral("bench-access"), QStringLiteral("bench-refresh"));
    VQTokenAccesser::setAccessToken(QStringLiteral("bench-access"));
    VQTokenAccesser::setRefreshToken(QStringLiteral("bench-refresh"));
    VQAppContext::setUsername(QStringLiteral("demo"));
    bool loaded = false;
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { loaded = true; },
                                                   [&](const VQError&) { loaded = true; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
