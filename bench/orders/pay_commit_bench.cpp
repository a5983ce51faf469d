// Paying a sale for good: a 20-line order with two payments, a prepaid card
// and a shopping-card cost is saved with its lines, card costs and stock in
// one transaction, the saved row being the upload outbox. Target: median
// below 20 ms.
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQTicketPayment.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderPayCommit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <memory>

namespace {

constexpr int kLines = 20;

platform::Decimal dec(const char* text)
{
    return platform::Decimal::fromString(QString::fromLatin1(text));
}

void createTables()
{
    const bool ok = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::createTableWithDB(db) || !VQOrderDao::createTableWithDB(db)
            || !VQProductDao::createTableWithDB(db) || !VQCaseProductDao::createTableWithDB(db);
        for (int i = 1; i <= kLines && !rollback; ++i)
            rollback = !db.executeUpdate(
                QStringLiteral("insert into `product`(`uid`,`name`,`selling_price`,`buying_price`,`stock`) "
                               "values(?,'商品','12','7','100000')"),
                QString::number(i));
    });
    if (!ok)
        std::fprintf(stderr, "creating the tables failed\n");
}

std::shared_ptr<VQOrder> paidOrder(std::int64_t uid)
{
    auto order = std::make_shared<VQOrder>();
    order->uid = uid;
    order->sn = QStringLiteral("2026121712000%1").arg(uid, 8, 10, QLatin1Char('0'));
    order->datetime = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
    order->netAmount = dec("240");
    order->realReceiveAmount = dec("240");
    order->discount = platform::Decimal(100);
    order->payment = QStringLiteral("现金");
    auto cash = std::make_shared<VQTicketPayment>();
    cash->payMethod = QStringLiteral("现金");
    cash->amount = dec("200");
    auto stored = std::make_shared<VQTicketPayment>();
    stored->payMethod = QStringLiteral("储值卡");
    stored->payMethodCode = 2;
    stored->amount = dec("40");
    order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash, stored};
    auto shopping = std::make_shared<VQShoppingCardCost>();
    shopping->uid = 3001;
    shopping->amount = dec("10");
    order->shoppingCardCosts = QList<std::shared_ptr<VQShoppingCardCost>>{shopping};
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 4001;
    card->amount = dec("30");
    card->balance = QStringLiteral("70");
    order->prepaidCardCostList = {card};
    for (int i = 1; i <= kLines; ++i) {
        auto item = std::make_shared<VQItem>();
        item->uid = uid * 100 + i;
        item->productUid = i;
        item->productName = QStringLiteral("商品");
        item->quantity = 1;
        item->netAmount = dec("12");
        item->productSellingPrice = dec("12");
        item->discount = platform::Decimal(100);
        order->items.append(item);
    }
    return order;
}

void BM_PayCommit20Lines(benchmark::State& state)
{
    static std::int64_t uid = 1000; // every repetition writes new orders
    for (auto _ : state) {
        state.PauseTiming();
        auto order = paidOrder(++uid);
        state.ResumeTiming();
        if (!VQOrderPayCommit::commit(*order)) {
            state.SkipWithError("the pay commit failed");
            break;
        }
    }
}
BENCHMARK(BM_PayCommit20Lines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("ledrix.*.debug=false\nledrix.*.info=false"));
    benchmark::Initialize(&argc, argv);
    VQDBManager::initDB();
    createTables();
    std::printf("reference: median below 20 ms\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
