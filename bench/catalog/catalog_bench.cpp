// Tap-to-choice data: what the choice popup needs when a product with 30
// options in a store of 200 attribute packages is tapped, read in one trip
// through the database queue, beside the same reads done one database block
// per row (the mappings, then each option, then the packages).
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductAttributeMappingDao.h"
#include "catalog/VQProductAttributePackageDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::int64_t kProduct = 1700000000000000001LL;
constexpr int kPackages = 200;
constexpr int kOptions = 30;
constexpr int kOtherProducts = 500; // options of other products around it
constexpr double kBudgetMs = 5.0;

void fill()
{
    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool&) {
        bool ok = VQProductAttributeDao::createTableWithDB(db) && VQProductAttributeMappingDao::createTableWithDB(db)
                  && VQProductAttributePackageDao::createTableWithDB(db);
        for (int p = 0; p < kPackages; ++p) {
            ok = ok && db.executeUpdate(
                           QStringLiteral("insert into `product_attribute_package`(`uid`,`packageName`,`packageType`,"
                                          "`sortValue`) values(?,?,?,?)"),
                           QString::number(1600000000000000000LL + p), QStringLiteral("包%1").arg(p), 1 + p % 4,
                           (p * 7) % 11);
        }
        std::int64_t attribute = 1500000000000000000LL;
        auto addOption = [&](std::int64_t product, int index) {
            ++attribute;
            ok = ok
                 && db.executeUpdate(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,"
                                                    "`attribute_name`,`attribute_value`,`packageUid`,`sortValue`) "
                                                    "values(?,'标签',?,'1.5',?,?)"),
                                     QString::number(attribute), QStringLiteral("选项%1").arg(index),
                                     QString::number(1600000000000000000LL + (index * 13) % kPackages), index % 5)
                 && db.executeUpdate(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,"
                                                    "`product_uid`,`suggest`) values(?,?,?)"),
                                     QString::number(attribute), QString::number(product), index % 7 == 0 ? 1 : 0);
        };
        for (int other = 0; other < kOtherProducts; ++other) {
            for (int i = 0; i < 4; ++i)
                addOption(kProduct + 1 + other, other + i);
        }
        for (int i = 0; i < kOptions; ++i)
            addOption(kProduct, i);
        if (!ok)
            std::fprintf(stderr, "filling the tables failed\n");
    });
    if (!committed)
        std::fprintf(stderr, "filling the tables was not committed\n");
}

std::size_t oneTrip()
{
    VQNProductAttributePackageManager::AttributeMap map;
    VQNProductAttributePackageManager::PackageList list;
    VQNProductAttributePackageManager::getProductAttributeDataFromProductUid(kProduct, map, list);
    return static_cast<std::size_t>(map.size() + list.size());
}

// The same reads, one database block per row.
std::size_t blockPerRow()
{
    VQProductAttribute::List options;
    for (const auto& mapping : VQProductAttributeMappingDao::findByProductUid(kProduct)) {
        if (auto option = VQProductAttributeDao::findByUid(mapping->productAttributeUid))
            options.append(option);
    }
    const auto packages = VQProductAttributePackageDao::findAll();
    return static_cast<std::size_t>(options.size() + packages.size());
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
    if (oneTrip() == 0)
        std::fprintf(stderr, "no choice data read\n");
    std::vector<double> ours;
    std::vector<double> perRow;
    for (int round = 0; round < 51; ++round) {
        ours.push_back(milliseconds(oneTrip));
        perRow.push_back(milliseconds(blockPerRow));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(perRow.begin(), perRow.end());
    const double median = ours[ours.size() / 2];
    std::printf("tap-to-choice data, %d options in %d packages (51 alternating rounds):\n", kOptions, kPackages);
    std::printf("  one trip through the queue:  best %7.3f ms, median %7.3f ms, worst %7.3f ms  (budget < %.0f ms)\n",
                ours.front(), median, ours.back(), kBudgetMs);
    std::printf("  one database block per row:  best %7.3f ms, median %7.3f ms, worst %7.3f ms\n", perRow.front(),
                perRow[perRow.size() / 2], perRow.back());
    std::printf("  %s\n\n", median < kBudgetMs ? "within budget" : "OVER BUDGET");
    std::fflush(stdout);
}

void BM_TapToChoiceData(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(oneTrip());
}
BENCHMARK(BM_TapToChoiceData)->Unit(benchmark::kMillisecond);

void BM_TapToChoiceDataBlockPerRow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(blockPerRow());
}
BENCHMARK(BM_TapToChoiceDataBlockPerRow)->Unit(benchmark::kMillisecond);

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
    VQDatabase::resetForTesting();
    return 0;
}
