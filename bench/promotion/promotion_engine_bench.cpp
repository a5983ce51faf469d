// One pricing run of a 200-line cart whose discounts were all set by hand,
// first with empty rule tables, then with 50 valid rules of kinds that add no
// bundle yet (they are still read, filtered and handed out). Target: the
// 95th percentile below 8 ms.
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kLines = 200;

void createTables(int rules)
{
    const bool ok = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::createTableWithDB(db) || !VQUserOptionDao::createTableWithDB(db)
            || !VQUserConfigDao::createTableWithDB(db) || !VQPromotionRuleDao::createTableWithDB(db);
        rollback = !db.executeUpdate(QStringLiteral("delete from `promotion_rule`")) || rollback;
        const QString types[] = {promotiontypes::Gift, promotiontypes::ProductDiscount, promotiontypes::CashBack,
                                 promotiontypes::GradientDiscount, promotiontypes::SecondProductHalfPrice};
        for (int i = 0; i < rules; ++i) {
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

// Every third line discounted by hand; a few products twice, with remarks.
QList<std::shared_ptr<VQItem>> cart()
{
    QList<std::shared_ptr<VQItem>> lines;
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<VQItem>();
        line->uid = 10000 + i;
        line->productUid = 500 + i % 180;
        line->quantity = 1 + i % 3;
        line->productSellingPrice = platform::Decimal::fromString(std::string_view("12.5"));
        line->productBuyingPrice = platform::Decimal(7);
        line->discount = platform::Decimal(i % 3 == 0 ? 85 : 100);
        line->remark = i % 7 == 0 ? QStringLiteral("less ice") : QString();
        line->order = i;
        lines.append(line);
    }
    return lines;
}

double percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.95 * double(sorted.size() - 1))];
}

void runEngine(benchmark::State& state, int rules)
{
    createTables(rules);
    const auto lines = cart();
    VQOrder order;
    for (const auto& line : lines)
        order.items.append(line->copy());
    VQPromotion engine;
    engine.applyTo(order, lines, lines, false); // warm the caches
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.applyTo(order, lines, lines, false));
}

void BM_ManualOnly200Lines(benchmark::State& state)
{
    runEngine(state, 0);
}
void BM_ManualWith50PendingRules(benchmark::State& state)
{
    runEngine(state, 50);
}

const auto kP95 = [](const std::vector<double>& v) { return percentile95(v); };
BENCHMARK(BM_ManualOnly200Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_ManualWith50PendingRules)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    VQDBManager::initDB();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));

    std::printf("target: one run of %d lines, p95 < 8 ms\n", kLines);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
