// A screenful of 200 product tiles asking whether the signed-in cashier may see
// stock figures ("明盘") and which edition the store runs: the cashier's rights
// read once for the screenful, beside the same check made one database block
// per tile. It runs inside the tile-paint budget of 8 ms.
#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "account/rights/VQCashierRights.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kTiles = 200;
constexpr int kCashiers = 300;       // a large store's staff, every one with rights
constexpr int kRightsPerCashier = 48; // every right the system asks
constexpr std::int64_t kFirstCashier = 1800000000000000000LL;
constexpr std::int64_t kSignedIn = kFirstCashier + kCashiers / 2;
constexpr double kBudgetMs = 2.0;

void fill()
{
    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool&) {
        bool ok = VQCashierAuthDao::createTableWithDB(db);
        for (int c = 0; c < kCashiers; ++c) {
            for (int r = 0; r < kRightsPerCashier; ++r) {
                // The stock-figures right among the others, not first.
                const std::int64_t auth = r == kRightsPerCashier / 2 ? cashierauth::kShowStockFigures
                                                                     : 1356752000000000000LL + r;
                ok = ok && db.executeUpdate(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,"
                                                           "`auth_name`,`auth_enable`) values(?,?,?,?)"),
                                            QString::number(kFirstCashier + c), QString::number(auth),
                                            QStringLiteral("权限%1").arg(r), (c + r) % 3 == 0 ? 0 : 1);
            }
        }
        if (!ok)
            std::fprintf(stderr, "filling the rights table failed\n");
    });
    if (!committed)
        std::fprintf(stderr, "filling the rights table was not committed\n");
    auto cashier = std::make_shared<VQCashier>();
    cashier->uid = kSignedIn;
    VQAppContext::setCashier(cashier);
}

// What one tile asks of rights and editions while it paints.
int tileFlags(bool showsStock)
{
    return (showsStock ? 1 : 0) | (VQNTradeVersionControl::isRetailVersion() ? 2 : 0)
           | (VQNTradeVersionControl::isDiningVersionDisplayType() ? 4 : 0)
           | (VQNTradeVersionControl::isDisplayArticleNumberVersion() ? 8 : 0)
           | (VQNTradeVersionControl::isClothingVersionOrRetailVersionOrMaternalChildVersion() ? 16 : 0);
}

// The screenful: the rights read once, every tile asks the snapshot.
int oneRead()
{
    const VQCashierRights rights = VQCashierRights::forSignedInCashier();
    int shown = 0;
    for (int tile = 0; tile < kTiles; ++tile)
        shown += tileFlags(rights.holds(cashierauth::kShowStockFigures)) & 1;
    return shown;
}

// The same checks, one database block per tile.
int blockPerTile()
{
    int shown = 0;
    for (int tile = 0; tile < kTiles; ++tile)
        shown += tileFlags(VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures)) & 1;
    return shown;
}

template <class F>
double milliseconds(F f)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void compare()
{
    if (oneRead() != blockPerTile())
        std::fprintf(stderr, "the two forms disagree\n");
    std::vector<double> ours;
    std::vector<double> perTile;
    for (int round = 0; round < 51; ++round) {
        ours.push_back(milliseconds(oneRead));
        perTile.push_back(milliseconds(blockPerTile));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(perTile.begin(), perTile.end());
    const double median = ours[ours.size() / 2];
    std::printf("%d tiles asking \"明盘\" and the edition, %d cashiers x %d rights stored (51 alternating rounds):\n",
                kTiles, kCashiers, kRightsPerCashier);
    std::printf("  rights read once per screenful: best %7.3f ms, median %7.3f ms, worst %7.3f ms  (budget < %.0f ms)\n",
                ours.front(), median, ours.back(), kBudgetMs);
    std::printf("  one database block per tile:    best %7.3f ms, median %7.3f ms, worst %7.3f ms\n", perTile.front(),
                perTile[perTile.size() / 2], perTile.back());
    std::printf("  %s\n\n", median < kBudgetMs ? "within budget" : "OVER BUDGET");
    std::fflush(stdout);
}

void BM_TileRightsOneRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(oneRead());
}
BENCHMARK(BM_TileRightsOneRead)->Unit(benchmark::kMillisecond);

void BM_TileRightsBlockPerTile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(blockPerTile());
}
BENCHMARK(BM_TileRightsBlockPerTile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    fill();
    compare();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQAppContext::setCashier(nullptr);
    VQDatabase::resetForTesting();
    return 0;
}
