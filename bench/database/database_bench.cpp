// The database layer against the bare SQLCipher interface on the same
// encrypted file: a large insert in one transaction through the database
// queue, connection open time, and the cost of a queued block.
#include "core/database/DBConnection.h"
#include "core/database/DBQueue.h"
#include "core/database/VQDatabase.h"
#include "platform/decimal/Decimal.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;

struct Product {
    qint64 uid;
    QString name;
    QString barcode;
    QString pinyin;
    qint64 categoryUid;
    platform::Decimal price;
    platform::Decimal memberPrice;
    platform::Decimal cost;
    platform::Decimal stock;
    QString unit;
    int status;
    int isWeigh;
    QString flavor;
    QString description;
    QString createTime;
    QString updateTime;
    int enabled;
    int sort;
    QString image;
    qint64 brandUid;
};

const char* const kCreate =
    "create table if not exists `product`(`rid` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` INTEGER, `name` TEXT,"
    " `barcode` TEXT, `pinyin` TEXT, `category_uid` INTEGER, `price` TEXT, `member_price` TEXT, `cost` TEXT,"
    " `stock` TEXT, `unit` TEXT, `status` INTEGER, `is_weigh` INTEGER, `flavor` TEXT, `description` TEXT,"
    " `create_time` TEXT, `update_time` TEXT, `enabled` INTEGER, `sort` INTEGER, `image` TEXT, `brand_uid` INTEGER);"
    "create index if not exists `product_barcode` on `product`(`barcode`);"
    "create index if not exists `product_uid` on `product`(`uid`);";

const QString kInsert = QStringLiteral(
    "insert into `product`(`uid`,`name`,`barcode`,`pinyin`,`category_uid`,`price`,`member_price`,`cost`,`stock`,"
    "`unit`,`status`,`is_weigh`,`flavor`,`description`,`create_time`,`update_time`,`enabled`,`sort`,`image`,`brand_uid`)"
    " values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

std::vector<Product> makeProducts()
{
    std::vector<Product> rows;
    rows.reserve(kRows);
    const QString names[] = {QStringLiteral("拿铁咖啡"), QStringLiteral("美式咖啡"), QStringLiteral("抹茶蛋糕"),
                             QStringLiteral("芝士面包"), QStringLiteral("鲜榨橙汁")};
    for (int i = 0; i < kRows; ++i) {
        Product p;
        p.uid = 1700000000000000000LL + i;
        p.name = names[i % 5] + QString::number(i);
        p.barcode = QStringLiteral("69%1").arg(i, 11, 10, QLatin1Char('0'));
        p.pinyin = QStringLiteral("nt%1").arg(i);
        p.categoryUid = 1600000000000000000LL + i % 40;
        p.price = platform::Decimal::fromParts(static_cast<unsigned long long>(1000 + i % 5000), -2, false);
        p.memberPrice = platform::Decimal::fromParts(static_cast<unsigned long long>(900 + i % 5000), -2, false);
        p.cost = platform::Decimal::fromParts(static_cast<unsigned long long>(500 + i % 3000), -2, false);
        p.stock = platform::Decimal(i % 300);
        p.unit = QStringLiteral("杯");
        p.status = 1;
        p.isWeigh = i % 7 == 0;
        p.flavor = QStringLiteral("大杯/热");
        p.description = QStringLiteral("本店招牌饮品，选用优质原料现做现卖");
        p.createTime = QStringLiteral("2024-03-01 09:30:00");
        p.updateTime = QStringLiteral("2024-03-02 18:45:12");
        p.enabled = 1;
        p.sort = i;
        p.image = QStringLiteral("https://img.example/p/%1.jpg").arg(i);
        p.brandUid = 1500000000000000000LL + i % 12;
        rows.push_back(std::move(p));
    }
    return rows;
}

void resetTable(DBConnection& db)
{
    if (!db.executeStatements(QStringLiteral("drop table if exists `product`;"))
        || !db.executeStatements(QString::fromLatin1(kCreate)))
        std::fprintf(stderr, "product table not made\n");
}

double insertThroughQueue(const std::vector<Product>& rows)
{
    VQDatabase::inDatabase([](DBConnection& db) { resetTable(db); });
    const auto start = std::chrono::steady_clock::now();
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const Product& p : rows) {
            if (!db.executeUpdate(kInsert, p.uid, p.name, p.barcode, p.pinyin, p.categoryUid, p.price, p.memberPrice,
                                  p.cost, p.stock, p.unit, p.status, p.isWeigh, p.flavor, p.description, p.createTime,
                                  p.updateTime, p.enabled, p.sort, p.image, p.brandUid))
                std::fprintf(stderr, "insert failed\n");
        }
    });
    if (!committed)
        std::fprintf(stderr, "insert transaction not committed\n");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same statements, hand-written against the sqlite3 interface.
double insertBare(sqlite3* db, const std::vector<Product>& rows)
{
    sqlite3_exec(db, "drop table if exists `product`;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "begin exclusive transaction", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = kInsert.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    auto text = [stmt](int index, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    };
    for (const Product& p : rows) {
        sqlite3_bind_int64(stmt, 1, p.uid);
        text(2, p.name);
        text(3, p.barcode);
        text(4, p.pinyin);
        sqlite3_bind_int64(stmt, 5, p.categoryUid);
        text(6, p.price.stringValue());
        text(7, p.memberPrice.stringValue());
        text(8, p.cost.stringValue());
        text(9, p.stock.stringValue());
        text(10, p.unit);
        sqlite3_bind_int64(stmt, 11, p.status);
        sqlite3_bind_int64(stmt, 12, p.isWeigh);
        text(13, p.flavor);
        text(14, p.description);
        text(15, p.createTime);
        text(16, p.updateTime);
        sqlite3_bind_int64(stmt, 17, p.enabled);
        sqlite3_bind_int64(stmt, 18, p.sort);
        text(19, p.image);
        sqlite3_bind_int64(stmt, 20, p.brandUid);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            std::fprintf(stderr, "bare insert failed: %s\n", sqlite3_errmsg(db));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "commit transaction", nullptr, nullptr, nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void compareInserts()
{
    const std::vector<Product> rows = makeProducts();
    const QByteArray path = QFile::encodeName(VQDatabase::getEncryptDBPath());
    const QByteArray key = VQDatabase::databaseKey().toUtf8();

    std::vector<double> ours;
    std::vector<double> bare;
    for (int round = 0; round < 7; ++round) {
        ours.push_back(insertThroughQueue(rows));
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
        sqlite3_busy_timeout(db, 2000);
        bare.push_back(insertBare(db, rows));
        sqlite3_close(db);
    }
    // Rounds alternate; the fastest of each side is the one least disturbed
    // by other work on the machine.
    std::sort(ours.begin(), ours.end());
    std::sort(bare.begin(), bare.end());
    std::printf("insert %d products in one transaction (7 alternating rounds):\n", kRows);
    std::printf("  through the database queue: best %8.1f ms, median %8.1f ms\n", ours.front() * 1000,
                ours[ours.size() / 2] * 1000);
    std::printf("  bare sqlite3 interface:     best %8.1f ms, median %8.1f ms\n", bare.front() * 1000,
                bare[bare.size() / 2] * 1000);
    std::printf("  ratio (ours / bare):        best %8.3f, median %8.3f  (target <= 1.10)\n\n",
                ours.front() / bare.front(), ours[ours.size() / 2] / bare[bare.size() / 2]);
    std::fflush(stdout);
}

// Open, key and first read of a new connection (the page key is derived here).
void BM_ConnectionOpen(benchmark::State& state)
{
    const QString path = VQDatabase::getEncryptDBPath();
    for (auto _ : state) {
        DBConnection db(path);
        if (!db.open() || !VQDatabase::applyKey(db)) {
            state.SkipWithError("cannot open the database");
            break;
        }
        benchmark::DoNotOptimize(db.intForQuery(QStringLiteral("select count(*) from sqlite_master")));
    }
}
BENCHMARK(BM_ConnectionOpen)->Unit(benchmark::kMillisecond);

// Keying a connection again with the pass phrase in force, as every queued
// block does.
void BM_KeyAgainOnKeyedConnection(benchmark::State& state)
{
    DBConnection db(VQDatabase::getEncryptDBPath());
    if (!db.open() || !VQDatabase::applyKey(db)
        || !db.intForQuery(QStringLiteral("select count(*) from sqlite_master")).has_value()) {
        state.SkipWithError("cannot open the database");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(VQDatabase::applyKey(db));
}
BENCHMARK(BM_KeyAgainOnKeyedConnection)->Unit(benchmark::kNanosecond);

// 1,000 empty blocks through the database queue per iteration.
void BM_ThousandEmptyQueuedBlocks(benchmark::State& state)
{
    VQDatabase::inDatabase([](DBConnection&) {}); // the queue exists and is keyed
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            VQDatabase::inDatabase([](DBConnection&) {});
    }
    state.counters["time_per_block"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ThousandEmptyQueuedBlocks)->Unit(benchmark::kMillisecond);

// A single-row read through the database queue (queue hop plus statement).
void BM_QueuedPointRead(benchmark::State& state)
{
    std::int64_t uid = 1700000000000000000LL;
    for (auto _ : state) {
        VQDatabase::inDatabase([&](DBConnection& db) {
            benchmark::DoNotOptimize(db.intForQuery(QStringLiteral("select `rid` from `product` where `uid` = ?"), uid));
        });
        uid = uid + 1;
    }
}
BENCHMARK(BM_QueuedPointRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    compareInserts();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQDatabase::resetForTesting();
    return 0;
}
