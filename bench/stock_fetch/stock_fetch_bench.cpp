// The all-stock download of a store with 50,000 products from the stand-in
// cloud: the answer is read and every product's stock written in one
// transaction. Targets: at least 50,000 rows/s; the main thread never blocked
// for more than 16 ms (measured by a 1 ms main-thread timer during the runs).
// The bare transaction, without the request, is timed beside it.
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQNMainHttpManager.h"
#include "api/VQTokenAccesser.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "sale/VQNProductAssist.h"
#include "support/cloud/StandinCloud.h"
#include "sync/VQSyncHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kProducts = 50000;
constexpr int kRuns = 5;
constexpr qint64 kFirstUid = 8800000;

void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

bool seedProducts()
{
    return VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        VQSyncHandler::createTablesWithDB(db);
        for (int i = 0; i < kProducts && !rollback; ++i)
            rollback = !db.executeUpdate(QStringLiteral("insert into `product` (`uid`, `name`, `stock`, `enabled`) "
                                                        "values (?, ?, '0', 1)"),
                                         QString::number(kFirstUid + i), QStringLiteral("商品 %1 号").arg(i));
    });
}

// Run `run` gives every product the stock run * 10 + i % 7 (and a fraction).
QJsonArray stocks(int run)
{
    QJsonArray list;
    for (int i = 0; i < kProducts; ++i)
        list.append(QJsonObject{{QStringLiteral("productUid"), kFirstUid + i},
                                {QStringLiteral("stock"), run * 10 + i % 7 + 0.5}});
    return list;
}

double stockOf(qint64 uid)
{
    double stock = -1;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `stock` from `product` where `uid`=?"), QString::number(uid));
        if (rs && rs->next())
            stock = rs->stringForColumnIndex(0).toDouble();
    });
    return stock;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));

    VQDBManager::initDB();
    if (!seedProducts()) {
        std::fprintf(stderr, "could not seed the products\n");
        return 1;
    }
    testsupport::StandinCloud standin;
    for (const char* name : {"LEDRIX_DISPATCH_URL", "LEDRIX_SERVICE_URL", "LEDRIX_STORE_API_URL"})
        VQAPISettings::setOverride(QString::fromLatin1(name), standin.baseUrl());
    standin.setTokens(QStringLiteral("bench-access"), QStringLiteral("bench-refresh"));
    VQTokenAccesser::setAccessToken(QStringLiteral("bench-access"));
    VQTokenAccesser::setRefreshToken(QStringLiteral("bench-refresh"));
    (void)VQAppContext::setUsername(QStringLiteral("demo"));
    bool loaded = false;
    VQAPIDispatcher::dispatcher().requestByAccount(QStringLiteral("demo"), [&] { loaded = true; },
                                                   [&](const VQError&) { loaded = true; });
    waitFor([&] { return loaded; });

    // The main thread's longest gap between two 1 ms ticks.
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });

    // The same ticker with nothing to do: the machine's own scheduling noise.
    {
        longestGapNs = 0;
        QElapsedTimer idle;
        sinceTick.start();
        ticker.start();
        idle.start();
        waitFor([&] { return idle.elapsed() >= 3000; });
        ticker.stop();
    }
    const double idleStallMs = double(longestGapNs) / 1e6 - 1.0;

    bool ok = true;
    std::vector<double> downloadMs;
    std::vector<double> stallMs; // per run
    for (int run = 1; run <= kRuns; ++run) {
        standin.routeJson(QStringLiteral("auth/pad/products/get/stock/"),
                          {{QStringLiteral("status"), QStringLiteral("success")},
                           {QStringLiteral("productStocks"), stocks(run)}});
        bool done = false;
        QElapsedTimer elapsed;
        longestGapNs = 0;
        sinceTick.start();
        ticker.start();
        elapsed.start();
        VQNMainHttpManager::getAllProductsStockWithCompletionBlock([&] { done = true; });
        waitFor([&] { return done; });
        downloadMs.push_back(double(elapsed.nsecsElapsed()) / 1e6);
        ticker.stop();
        stallMs.push_back(double(longestGapNs) / 1e6 - 1.0);
        const double last = stockOf(kFirstUid + kProducts - 1);
        if (last != run * 10 + (kProducts - 1) % 7 + 0.5) {
            std::fprintf(stderr, "run %d: stock not written (%f)\n", run, last);
            ok = false;
        }
    }

    // The transaction alone, on this thread, outside the timed runs above.
    std::vector<double> writeMs;
    for (int run = 1; run <= kRuns; ++run) {
        const QJsonArray list = stocks(kRuns + run);
        QElapsedTimer elapsed;
        elapsed.start();
        ok = VQNProductAssist::updateCloudStockUseTransactionWithProductList(list) && ok;
        writeMs.push_back(double(elapsed.nsecsElapsed()) / 1e6);
    }

    const double download = median(downloadMs);
    const double write = median(writeMs);
    std::printf("all-stock download of %d products, %d runs: %s\n", kProducts, kRuns, ok ? "succeeded" : "FAILED");
    std::printf("  request, answer and write (median) %.0f ms: %.0f rows/s (target >= 50000)\n", download,
                kProducts / (download / 1e3));
    std::printf("  the one transaction alone (median) %.0f ms: %.0f rows/s\n", write, kProducts / (write / 1e3));
    QStringList stalls;
    for (const double stall : stallMs)
        stalls << QString::number(stall, 'f', 1);
    std::printf("  longest main-thread stall %.1f ms (target < 16 ms); per run: %s ms\n",
                *std::max_element(stallMs.begin(), stallMs.end()), qPrintable(stalls.join(QStringLiteral(", "))));
    std::printf("  idle main thread over 3 s, same ticker: longest stall %.1f ms\n", idleStallMs);
    VQDatabase::resetForTesting();
    return ok ? 0 : 1;
}
