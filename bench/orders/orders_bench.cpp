// Reading one stored sale document with its 20 lines by uid, from a table of
// 20,000 lines, with and without the index on the lines' order uid, in the
// same run. Target: under 1 ms with the index.
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <cstdio>
#include <memory>

namespace {

constexpr int kOrders = 1000;
constexpr int kLinesPerOrder = 20;
constexpr std::int64_t kFirstOrderUid = 1734000000000000000LL;

bool insert(DBConnection& db, const QString& table, const QVariantMap& values)
{
    QStringList columns;
    QStringList marks;
    QVariantList args;
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << QStringLiteral("`%1`").arg(it.key());
        marks << QStringLiteral("?");
        args << it.value();
    }
    return db.executeUpdate(QStringLiteral("insert into `%1` (%2) values (%3)")
                                .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                            args);
}

void fillTables()
{
    const bool committed = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        if (!VQOrderDao::createTableWithDB(db)) {
            rollback = true;
            return;
        }
        for (int o = 0; o < kOrders; ++o) {
            VQOrder order;
            order.uid = kFirstOrderUid + o;
            order.sn = QString::number(order.uid);
            order.datetime = QDateTime::currentDateTime();
            order.netAmount = platform::Decimal(100 + o);
            for (int l = 0; l < kLinesPerOrder; ++l) {
                VQItem line;
                line.uid = order.uid * 100 + l;
                line.orderUid = order.uid;
                line.productUid = 500 + l;
                line.productName = QStringLiteral("拿铁咖啡%1").arg(l);
                line.quantity = 1 + l % 3;
                line.netAmount = platform::Decimal::fromParts(1990, -2, false);
                line.productSellingPrice = platform::Decimal::fromParts(1990, -2, false);
                line.existingRemark = {QJsonObject{{"id", 3}, {"group", "甜度"}, {"name", "少糖"}, {"price", "0"}}};
                rollback = rollback || !insert(db, QStringLiteral("item"), line.rowValues());
            }
            rollback = rollback || !insert(db, QStringLiteral("order"), order.rowValues());
        }
    });
    if (!committed)
        std::fprintf(stderr, "filling the order tables failed\n");
}

std::shared_ptr<VQOrder> readOrder(std::int64_t uid)
{
    std::shared_ptr<VQOrder> order;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQOrder>(db, QStringLiteral("select * from `order` where `uid`=?"),
                                               QString::number(uid));
        if (!rows.isEmpty())
            order = rows.first();
    });
    return order;
}

void readOrders(benchmark::State& state)
{
    std::int64_t next = 0;
    for (auto _ : state) {
        const auto order = readOrder(kFirstOrderUid + (next++ * 7919) % kOrders);
        if (!order || order->items.size() != kLinesPerOrder) {
            state.SkipWithError("order not read whole");
            break;
        }
        benchmark::DoNotOptimize(order);
    }
}

void BM_ReadOrderWithLineIndex(benchmark::State& state)
{
    readOrders(state);
}
BENCHMARK(BM_ReadOrderWithLineIndex)->Unit(benchmark::kMicrosecond);

void BM_ReadOrderWithoutLineIndex(benchmark::State& state)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        (void)db.executeUpdate(QStringLiteral("drop index if exists `item_order_uid_index`"));
    });
    readOrders(state);
    VQDatabase::inDatabase([](DBConnection& db) { (void)VQOrderDao::createItemTableWithDB(db); });
}
BENCHMARK(BM_ReadOrderWithoutLineIndex)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    fillTables();
    std::printf("one order with %d lines by uid from %d lines (target with the index: < 1 ms)\n", kLinesPerOrder,
                kOrders * kLinesPerOrder);
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQDatabase::resetForTesting();
    return 0;
}
