// The whole product search (exact code, scale label, keyword list with extra
// barcodes and the products it leaves out) over 100,000 products: typed text,
// whole and partial barcodes, pinyin initials and scale labels, each beside
// the catalogue's own keyword search of the same text.
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDBManager.h"
#include "core/options/CoreTesting.h"
#include "devices/VQProcessBarcodeScales.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/search/VQSearchProductsControl.h"
#include "sync/VQSyncHandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

namespace {

constexpr int kProducts = 100000;
constexpr int kScaleProducts = 1000; // the last ones: seven-digit codes for scale labels
constexpr int kCategories = 50;
constexpr int kRounds = 200;
constexpr double kBudgetMs = 20.0;
const QString kScaleForm = QStringLiteral("FWWWWWWEEEEENNNNNC");

struct Syllable {
    const char* han;
    char initial;
};
const Syllable kSyllables[] = {
    {"牛", 'n'}, {"奶", 'n'}, {"茶", 'c'}, {"果", 'g'}, {"汁", 'z'}, {"面", 'm'}, {"包", 'b'}, {"米", 'm'},
    {"油", 'y'}, {"盐", 'y'}, {"糖", 't'}, {"酱", 'j'}, {"醋", 'c'}, {"鸡", 'j'}, {"蛋", 'd'}, {"肉", 'r'},
    {"鱼", 'y'}, {"虾", 'x'}, {"菜", 'c'}, {"豆", 'd'}, {"腐", 'f'}, {"水", 's'}, {"酒", 'j'}, {"啤", 'p'},
    {"咖", 'k'}, {"啡", 'f'}, {"可", 'k'}, {"乐", 'l'}, {"饼", 'b'}, {"干", 'g'}, {"瓜", 'g'}, {"子", 'z'},
    {"红", 'h'}, {"绿", 'l'}, {"白", 'b'}, {"黑", 'h'}, {"香", 'x'}, {"甜", 't'}, {"辣", 'l'}, {"鲜", 'x'},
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
        VQSyncHandler::createTablesWithDB(db);
        bool ok = true;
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
            const QString uid = QString::number(1700000000000000000LL + p);
            const QString barcode = p >= kProducts - kScaleProducts
                ? QStringLiteral("2%1").arg(100000 + p % 900000)
                : QStringLiteral("69%1").arg(10000000000LL + p * 7919LL % 9000000000LL);
            made.names << name;
            made.initials << initials;
            made.barcodes << barcode;
            ok = ok
                && db.executeUpdate(
                    QStringLiteral("insert into `product`(`uid`,`name`,`pinyin`,`code`,`cook_house_ip3`,`enabled`,"
                                   "`type_uid`,`selling_price`,`stock`,`createdDatetime`) values(?,?,?,?,?,1,?,?,?,?)"),
                    QVariantList {uid, name, initials, barcode, QStringLiteral("SKU%1").arg(p),
                        QString::number(1000 + p % kCategories), QStringLiteral("%1.50").arg(p % 300),
                        QString::number(p % 50), QStringLiteral("2026-01-01 08:00:00")});
            if (p % 3 == 0) {
                ok = ok
                    && db.executeUpdate(QStringLiteral("insert into `product_option`(`productUid`,`hideFromEShop`,"
                                                       "`productOrder`) values(?,?,?)"),
                        uid, p % 300 == 0 ? 1 : 0, p % 1000);
            }
            if (p % 10 == 0) {
                ok = ok
                    && db.executeUpdate(QStringLiteral("insert into `productExtBarcodes`(`uid`,`productUid`,"
                                                       "`extBarcode`) values(?,?,?)"),
                        QString::number(p), uid, QStringLiteral("EXT%1").arg(p));
            }
        }
        if (!ok)
            std::fprintf(stderr, "filling the catalogue failed\n");
    });
    if (!committed)
        std::fprintf(stderr, "the catalogue was not committed\n");
    return made;
}

double milliseconds(const std::function<std::size_t()>& f, std::size_t* found)
{
    const auto start = std::chrono::steady_clock::now();
    const std::size_t n = f();
    benchmark::DoNotOptimize(n);
    *found = n;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Rows shown, or 1 for a chosen product or a scale request.
std::size_t searchOnce(const QString& keyword)
{
    std::size_t answer = 0;
    VQSearchProductsControl::searchProductsWithKeywords(
        keyword, [&](const std::optional<VQSearchProductsControl::Products>& products,
                     const std::shared_ptr<VQObject>& result) {
            answer = result ? 1 : (products ? static_cast<std::size_t>(products->size()) : 0);
        });
    return answer;
}

bool gOverBudget = false;

void figures(const char* what, const QStringList& keywords)
{
    std::vector<double> ours, catalogue;
    std::size_t hits = 0, total = 0, ignored = 0;
    for (const QString& keyword : keywords) {
        ours.push_back(milliseconds([&] { return searchOnce(keyword); }, &hits));
        catalogue.push_back(milliseconds(
            [&] { return static_cast<std::size_t>(VQProductDao::findByBlur(keyword).size()); }, &ignored));
        total += hits;
    }
    const double p95 = percentile(ours, 0.95);
    gOverBudget = gOverBudget || p95 >= kBudgetMs;
    std::printf("  %-22s search: median %7.2f ms, p95 %7.2f ms | catalogue keyword search: median %7.2f ms, "
                "p95 %7.2f ms | %.1f results/query  %s\n",
        what, percentile(ours, 0.5), p95, percentile(catalogue, 0.5), percentile(catalogue, 0.95),
        static_cast<double>(total) / static_cast<double>(keywords.size()),
        p95 < kBudgetMs ? "within budget" : "OVER BUDGET");
}

QStringList gTexts;

void BM_SearchTypedText(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(searchOnce(gTexts[i++ % gTexts.size()]));
}
BENCHMARK(BM_SearchTypedText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    core::resetForTesting();
    VQDBManager::initDB();
    VQModeStatusHelper::setModeStatus(1);

    const Generated made = fill();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kProducts - kScaleProducts - 1);
    std::uniform_int_distribution<int> pickScale(kProducts - kScaleProducts, kProducts - 1);
    QStringList texts, barcodes, partial, initials, extra, labels;
    for (int r = 0; r < kRounds; ++r) {
        const int p = pick(random);
        texts << made.names[p].left(3);           // three characters typed
        barcodes << made.barcodes[p];             // a scanned barcode: the exact lookup
        partial << made.barcodes[p].mid(4, 7);    // seven digits from the middle
        initials << made.initials[p];             // the initials in full
        extra << QStringLiteral("EXT%1").arg(p / 10 * 10);
        const int s = pickScale(random);
        labels << made.barcodes[s] + QStringLiteral("01250") + QStringLiteral("00500") + QStringLiteral("8");
    }
    for (int p = 0; p < 50; ++p)
        gTexts << made.names[p * 997].left(3);

    std::printf("product search over %d products, %d queries each (budget p95 < %.0f ms):\n", kProducts, kRounds,
        kBudgetMs);
    std::printf(" no scale label form:\n");
    figures("typed text", texts);
    figures("barcode", barcodes);
    figures("partial barcode", partial);
    figures("pinyin initials", initials);
    figures("extra barcode", extra);
    VQProcessBarcodeScales::setBarcodeScalesForm(kScaleForm);
    std::printf(" scale label form %s chosen:\n", qPrintable(kScaleForm));
    figures("scale label", labels);
    figures("typed text", texts);
    figures("barcode", barcodes);
    VQProcessBarcodeScales::setBarcodeScalesForm(QString());
    std::printf("%s\n\n", gOverBudget ? "OVER BUDGET" : "all within budget");
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQDatabase::resetForTesting();
    return 0;
}
