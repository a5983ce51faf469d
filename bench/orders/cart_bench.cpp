// Adding one product to a cart of 200 lines through the order engine, the
// whole recompute included, with 50 valid promotion rules of the kinds the
// engine knows so far. Target: the 95th percentile below 8 ms.
#include "catalog/VQProduct.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrderManager.h"
#include "sync/VQSyncHandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLines = 200;
constexpr int kRules = 50;

void createTables()
{
    VQDatabase::inDatabase([](DBConnection& db) { VQSyncHandler::createTablesWithDB(db); });
    const bool ok = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        const QString types[] = {promotiontypes::Gift, promotiontypes::ProductDiscount, promotiontypes::CashBack,
                                 promotiontypes::GradientDiscount, promotiontypes::SecondProductHalfPrice};
        for (int i = 0; i < kRules; ++i) {
            rollback = !db.executeUpdate(
                           QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                          "`enabled`) values(?,?,'rule','2000-01-01 00:00:00','2099-12-31 23:59:59',1)"),
                           QString::number(1000 + i), types[i % 5])
                || rollback;
        }
    });
    if (!ok)
        std::fprintf(stderr, "creating the tables failed\n");
    VQPromotionCacheOper::clearMemory();
}

std::shared_ptr<VQProduct> product(std::int64_t uid)
{
    auto made = std::make_shared<VQProduct>();
    made->uid = uid;
    made->name = QStringLiteral("商品");
    made->sellingPrice = platform::Decimal(12);
    made->buyingPrice = platform::Decimal(7);
    return made;
}

VQSummaryItem tap(const std::shared_ptr<VQProduct>& made, int discount)
{
    VQSummaryItem request;
    request.product = made;
    request.productUid = made->uid;
    request.quantity = 1;
    request.discount = platform::Decimal(discount);
    return request;
}

double percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.95 * double(sorted.size() - 1))];
}

void BM_AddOneProductTo200Lines(benchmark::State& state)
{
    createTables();
    VQOrderManager engine;
    // 200 lines: every fifth discounted by hand, every seventh with a remark.
    for (int i = 0; i < kLines; ++i) {
        auto request = tap(product(500 + i), i % 5 == 0 ? 85 : 100);
        if (i % 7 == 0)
            request.remark = QStringLiteral("少冰");
        engine.actualAddToSalesListFromSummaryItem(request);
    }
    const auto extra = product(9999);
    for (auto _ : state) {
        auto request = tap(extra, 100);
        engine.actualAddToSalesListFromSummaryItem(request);
        state.PauseTiming();
        engine.removeItem(engine.itemAtIndex(engine.itemCount() - 1));
        state.ResumeTiming();
    }
}

const auto kP95 = [](const std::vector<double>& v) { return percentile95(v); };
BENCHMARK(BM_AddOneProductTo200Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    VQDBManager::initDB();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));

    std::printf("target: adding one product to %d lines with %d rules, p95 < 8 ms\n", kLines, kRules);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
