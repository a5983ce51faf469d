// The first download of a large store from the stand-in cloud: 50,000
// products shaped as the demo store's and 100,000 photo rows, read in pages
// of 5,000 and written into the encrypted tables in one transaction.
// Targets: at least 50,000 rows/s; the main thread never blocked for more
// than 16 ms (measured by a 1 ms main-thread timer during the same run).
// Peak memory is printed beside them.
#include "api/VQAPIDispatcher.h"
#include "api/VQAPISettings.h"
#include "api/VQTokenAccesser.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "support/cloud/CloudSyncTables.h"
#include "support/cloud/StandinCloud.h"
#include "sync/VQSyncHandler.h"
#include "sync/VQSyncRequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kProducts = 50000;
constexpr int kPhotos = 100000;

long statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(qstrlen(key))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void fill(testsupport::CloudSyncTables& tables)
{
    QList<QJsonArray> products;
    products.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        const qint64 uid = 8800000 + i;
        products << QJsonArray{uid, QStringLiteral("商品 %1 号").arg(i), 7001 + i % 4,
                               QStringLiteral("690%1").arg(uid, 10, 10, QLatin1Char('0')), 9.0, "15.00", "100",
                               QStringLiteral("sp%1").arg(i), 14.25, 1, 1, 1, QStringLiteral("说明 %1").arg(i)};
    }
    tables.setTable(QStringLiteral("SyncProduct"),
                    {"uid", "name", "categoryUid", "barcode", "buyPrice", "sellPrice", "stock", "pinyin",
                     "customerPrice", "isCustomerDiscount", "isPoint", "enable", "description"},
                    products);
    QList<QJsonArray> photos;
    photos.reserve(kPhotos);
    for (int i = 0; i < kPhotos; ++i)
        photos << QJsonArray{9900000 + i, QStringLiteral("img/p/%1.jpg").arg(i), 8800000 + i / 2,
                             QStringLiteral("商品 %1 号").arg(i / 2), QStringLiteral("690%1").arg(i / 2), i % 2};
    tables.setTable(QStringLiteral("SyncProductImage"),
                    {"uid", "path", "productUid", "productName", "barcode", "isCover"}, photos);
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
    auto handler = std::make_unique<VQSyncHandler>();
    testsupport::StandinCloud standin;
    testsupport::CloudSyncTables tables;
    fill(tables);
    tables.serve(standin);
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

    bool done = false;
    bool ok = false;
    QElapsedTimer total;
    QElapsedTimer refill;
    qint64 readNs = 0;
    sinceTick.start();
    ticker.start();
    total.start();
    VQSyncRequest::create()->syncCloudTableDatas(
        {QStringLiteral("SyncProduct"), QStringLiteral("SyncProductImage")}, VQSyncRequest::Compatibility,
        [&](const VQSyncDefinitionItem* item) {
            if (!item) {
                readNs = total.nsecsElapsed();
                refill.start();
            }
        },
        [&] {
            ok = true;
            done = true;
        },
        [&](const VQError& error, bool final) {
            std::fprintf(stderr, "page failed: %s\n", qPrintable(error.errorMessage));
            if (final)
                done = true;
        });
    waitFor([&] { return done; });
    const qint64 totalNs = total.nsecsElapsed();
    const qint64 refillNs = refill.nsecsElapsed();
    ticker.stop();

    qint64 stored = 0;
    VQDatabase::inDatabase([&](DBConnection& db) {
        stored = db.intForQuery(QStringLiteral("select (select count(*) from `product`) + (select count(*) from `photo`)"))
                     .value_or(0);
    });
    const double rows = kProducts + kPhotos;
    std::printf("sync intake of %d products and %d photo rows: %s, %lld rows stored\n", kProducts, kPhotos,
                ok ? "succeeded" : "FAILED", static_cast<long long>(stored));
    std::printf("  whole run %.0f ms: %.0f rows/s (target >= 50000)\n", double(totalNs) / 1e6,
                rows / (double(totalNs) / 1e9));
    std::printf("  pages read in %.0f ms, refill in one transaction %.0f ms (%.0f rows/s)\n", double(readNs) / 1e6,
                double(refillNs) / 1e6, rows / (double(refillNs) / 1e9));
    std::printf("  longest main-thread stall %.1f ms (target < 16 ms)\n", double(longestGapNs) / 1e6 - 1.0);
    std::printf("  peak resident memory %.0f MiB\n", double(statusKiB("VmHWM:")) / 1024.0);
    handler.reset();
    VQDatabase::resetForTesting();
    return ok ? 0 : 1;
}
