// The catalogue over 100,000 products (Chinese names with their pinyin
// initials, barcodes, SKUs): the keyword search by typed text, by barcode and
// by pinyin initials, each beside the plain table scan of the same query; the
// product loader's first build and a 2,000-product category handed out; and
// the resident memory with the whole catalogue loaded.
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductLoader.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigDao.h"
#include "passes/VQPassProductDao.h"
#include "passes/VQPassProductPromotionDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionRuleDao.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kProducts = 100000;
constexpr int kCategories = 50; // 2,000 products each
constexpr int kRounds = 200;
constexpr double kSearchBudgetMs = 20.0;
constexpr double kMemoryBudgetMb = 300.0;

struct Syllable {
    const char* han;
    char initial;
};
const Syllable kSyllables[] = {
    {"牛", 'n'},
    {"奶", 'n'},
    {"茶", 'c'},
    {"果", 'g'},
    {"汁", 'z'},
    {"面", 'm'},
    {"包", 'b'},
    {"米", 'm'},
    {"油", 'y'},
    {"盐", 'y'},
    {"糖", 't'},
    {"酱", 'j'},
    {"醋", 'c'},
    {"鸡", 'j'},
    {"蛋", 'd'},
    {"肉", 'r'},
    {"鱼", 'y'},
    {"虾", 'x'},
    {"菜", 'c'},
    {"豆", 'd'},
    {"腐", 'f'},
    {"水", 's'},
    {"酒", 'j'},
    {"啤", 'p'},
    {"咖", 'k'},
    {"啡", 'f'},
    {"可", 'k'},
    {"乐", 'l'},
    {"饼", 'b'},
    {"干", 'g'},
    {"瓜", 'g'},
    {"子", 'z'},
    {"红", 'h'},
    {"绿", 'l'},
    {"白", 'b'},
    {"黑", 'h'},
    {"香", 'x'},
    {"甜", 't'},
    {"辣", 'l'},
    {"鲜", 'x'},
};

struct Generated {
    QStringList names, initials, barcodes;
};

Generated fill()
{
    Generated made;
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> syllable(0, static_cast<int>(std::size(kSyllables)) - 1);
    std::uniform_int_distribution<int> length(3, 5);
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        bool ok = VQOptionDao::createTableWithDB(db) && VQProductDao::createTableWithDB(db)
            && VQProductOptionDao::createTableWithDB(db) && VQTypeDao::createTableWithDB(db)
            && VQTypeOptionDao::createTableWithDB(db) && VQUserConfigDao::createTableWithDB(db)
            && VQPromotionRuleDao::createTableWithDB(db) && VQPromotionComboGroupDao::createTableWithDB(db)
            && VQPassProductDao::createTableWithDB(db) && VQPassProductPromotionDao::createTableWithDB(db)
            && VQCombProductItemDao::createTableWithDB(db) && VQCateSettingDao::createTableWithDB(db);
        for (int c = 0; c < kCategories; ++c) {
            ok = ok
                && db.executeUpdate(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) "
                                                   "values(?,?,?,1,'0')"),
                    QString::number(1000 + c), QStringLiteral("分类%1").arg(c), c);
        }
        for (int p = 0; p < kProducts; ++p) {
            QString name, initials;
            for (int n = length(random); n > 0; --n) {
                const Syllable& s = kSyllables[syllable(random)];
                name += QString::fromUtf8(s.han);
                initials += QLatin1Char(s.initial);
            }
            name += QString::number(p % 97);
            const QString barcode = QStringLiteral("69%1").arg(10000000000LL + p * 7919LL % 9000000000LL);
            made.names << name;
            made.initials << initials;
            made.barcodes << barcode;
            ok = ok
                && db.executeUpdate(
                    QStringLiteral("insert into `product`(`uid`,`name`,`pinyin`,`code`,`cook_house_ip3`,`enabled`,"
                                   "`type_uid`,`selling_price`,`stock`,`createdDatetime`) values(?,?,?,?,?,1,?,?,?,?)"),
                    QVariantList {QString::number(1700000000000000000LL + p), name, initials, barcode,
                        QStringLiteral("SKU%1").arg(p), QString::number(1000 + p % kCategories),
                        QStringLiteral("%1.50").arg(p % 300), QString::number(p % 50),
                        QStringLiteral("2026-01-01 08:00:00")});
            if (p % 3 == 0) {
                ok = ok
                    && db.executeUpdate(QStringLiteral("insert into `product_option`(`productUid`,`hideFromEShop`,"
                                                       "`productOrder`) values(?,0,?)"),
                        QString::number(1700000000000000000LL + p), p % 1000);
            }
        }
        if (!ok)
            std::fprintf(stderr, "filling the catalogue failed\n");
    });
    if (!committed)
        std::fprintf(stderr, "the catalogue was not committed\n");
    return made;
}

// The same keyword query without the search's own path: every row read and
// tested by LIKE, as the table stands.
std::size_t plainScan(const QString& keyword)
{
    std::size_t found = 0;
    const QString pattern = QLatin1Char('%') + keyword + QLatin1Char('%');
    VQDatabase::inDatabase([&](DBConnection& db) {
        found = static_cast<std::size_t>(fetchEntity<VQProduct>(db,
            QStringLiteral("select distinct * from `product` where `enabled`=1 and (`code` like "
                           "? or `name` like ? or `pinyin` like ? or `cook_house_ip3` like ?)"),
            QVariantList {pattern, pattern, pattern, pattern})
                                             .size());
    });
    return found;
}

double milliseconds(const std::function<std::size_t()>& f, std::size_t* found = nullptr)
{
    const auto start = std::chrono::steady_clock::now();
    const std::size_t n = f();
    benchmark::DoNotOptimize(n);
    if (found)
        *found = n;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void searchFigures(const char* what, const QStringList& keywords)
{
    std::vector<double> ours, plain;
    std::size_t hits = 0, plainHits = 0, total = 0;
    for (const QString& keyword : keywords) {
        ours.push_back(
            milliseconds([&] { return static_cast<std::size_t>(VQProductDao::findByBlur(keyword).size()); }, &hits));
        plain.push_back(milliseconds([&] { return plainScan(keyword); }, &plainHits));
        total += hits;
        if (hits != plainHits)
            std::fprintf(stderr, "  %s: the search found %zu, the scan %zu for one keyword\n", what, hits, plainHits);
    }
    const double p95 = percentile(ours, 0.95);
    std::printf("  %-22s search: median %7.2f ms, p95 %7.2f ms | plain scan: median %7.2f ms, p95 %7.2f ms | "
                "%.1f hits/query  %s\n",
        what, percentile(ours, 0.5), p95, percentile(plain, 0.5), percentile(plain, 0.95),
        static_cast<double>(total) / static_cast<double>(keywords.size()),
        p95 < kSearchBudgetMs ? "within budget" : "OVER BUDGET");
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void figures(const Generated& made)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kProducts - 1);
    QStringList texts, barcodes, initials;
    for (int r = 0; r < kRounds; ++r) {
        const int p = pick(random);
        texts << made.names[p].left(3);         // three characters typed
        barcodes << made.barcodes[p].mid(4, 7); // seven digits from the middle
        initials << made.initials[p];           // the initials in full
    }
    std::printf("keyword search over %d products, %d queries each (budget p95 < %.0f ms):\n", kProducts, kRounds,
        kSearchBudgetMs);
    searchFigures("typed text", texts);
    searchFigures("barcode", barcodes);
    searchFigures("pinyin initials", initials);

    std::vector<double> builds, handOuts;
    for (int r = 0; r < 10; ++r) {
        VQProductLoader::clear();
        builds.push_back(milliseconds([] {
            VQProductLoader::loadProductLoader();
            return static_cast<std::size_t>(VQProductLoader::getTypes().value_or(VQProductLoader::Types()).size());
        }));
        handOuts.push_back(
            milliseconds([] { return static_cast<std::size_t>(VQProductLoader::productsByTypeUid(1000).size()); }));
    }
    std::vector<double> cached;
    for (int r = 0; r < 20; ++r)
        cached.push_back(
            milliseconds([] { return static_cast<std::size_t>(VQProductLoader::productsByTypeUid(1000).size()); }));
    std::printf("product loader: first build median %.2f ms; a %d-product category: first hand-out median %.2f ms, "
                "from memory median %.2f ms\n",
        percentile(builds, 0.5), kProducts / kCategories, percentile(handOuts, 0.5), percentile(cached, 0.5));

    // The catalogue as a long day at the counter leaves it: every category in
    // the loader's memory and the keyword index built.
    std::size_t cachedProducts = 0;
    for (int c = 0; c < kCategories; ++c)
        cachedProducts += static_cast<std::size_t>(VQProductLoader::productsByTypeUid(1000 + c).size());
    const double after = residentMegabytes();
    std::printf("resident memory with %zu products in the loader's memory and the keyword index built: %.1f MB  %s\n\n",
        cachedProducts, after, after < kMemoryBudgetMb ? "within budget" : "OVER BUDGET");
    std::fflush(stdout);
}

QStringList gTexts;

void BM_SearchTypedText(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(VQProductDao::findByBlur(gTexts[i++ % gTexts.size()]).size());
}
BENCHMARK(BM_SearchTypedText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    const Generated made = fill();
    for (int p = 0; p < 50; ++p)
        gTexts << made.names[p * 997].left(3);
    figures(made);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQProductLoader::clear();
    VQDatabase::resetForTesting();
    return 0;
}
