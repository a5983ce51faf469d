// The end of a paid sale: the commit of a 20-line order (two payments, a
// prepaid card, a shopping-card cost, four case products whose parts lose
// stock, the order row being the upload's outbox) in one transaction, target
// median below 20 ms; and from the commit to the first byte of its receipt
// at a loopback printer, target below 100 ms.
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQNutrientDao.h"
#include "catalog/VQProductNutrientDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserOptionDao.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "platform/decimal/Decimal.h"
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQPrintManager.h"
#include "printing/VQTotalPrintService.h"
#include "printing/receipt/VQTicketPrint.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "staff/VQGuiderDao.h"
#include "support/printer/PrinterListener.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace paycompletebench_detail {

constexpr int kLines = 20;
constexpr int kCases = 4; // lines 1..4 sell cases of two parts each
testsupport::PrinterListener* printer = nullptr;

platform::Decimal dec(const char* text)
{
    return platform::Decimal::fromString(QString::fromLatin1(text));
}

void createTables()
{
    const bool ok = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::createTableWithDB(db) || !VQOrderDao::createTableWithDB(db)
            || !VQProductDao::createTableWithDB(db) || !VQCaseProductDao::createTableWithDB(db)
            || !VQProductUnitExchangeDao::createTableWithDB(db) || !VQUserOptionDao::createTableWithDB(db)
            || !VQNPrinterImageDao::createTableWithDB(db) || !VQPromotionComboGroupDao::createTableWithDB(db)
            || !VQGuiderDao::createTableWithDB(db) || !VQNutrientDao::createTableWithDB(db)
            || !VQProductNutrientDao::createTableWithDB(db);
        for (int i = 1; i <= kLines + 2 * kCases && !rollback; ++i)
            rollback = !db.executeUpdate(
                QStringLiteral("insert into `product`(`uid`,`name`,`selling_price`,`buying_price`,`stock`) "
                               "values(?,'商品','12','7','100000')"),
                QString::number(i));
        for (int c = 1; c <= kCases && !rollback; ++c) {
            for (int part = 0; part < 2 && !rollback; ++part) {
                const int partUid = kLines + 2 * (c - 1) + part + 1;
                rollback = !db.executeUpdate(
                    QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                                   "`case_item_product_quantity`,`caseItemProductUnitUid`) values(?,?,?,'6',?)"),
                    QVariantList{QString::number(c * 10 + part), QString::number(c), QString::number(partUid),
                                 QString::number(900 + partUid)})
                    || !db.executeUpdate(
                        QStringLiteral("insert into `product_unit_exchange`(`productUid`,`productUnitUid`,"
                                       "`exchangeQuantity`,`isBase`) values(?,?,'2',0)"),
                        QVariantList{QString::number(partUid), QString::number(900 + partUid)});
            }
        }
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
    cash->name = QStringLiteral("现金");
    cash->payMethod = QStringLiteral("现金");
    cash->payMethodCode = 1;
    cash->amount = dec("200");
    auto stored = std::make_shared<VQTicketPayment>();
    stored->name = QStringLiteral("储值卡");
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

std::int64_t nextUid = 1000; // every iteration writes a new order

} // namespace paycompletebench_detail

using namespace paycompletebench_detail;

// The one-transaction commit, its stock planned from the catalogue inside it.
static void BM_PayCommit20Lines(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto order = paidOrder(++nextUid);
        state.ResumeTiming();
        if (!VQNPayCompleteManager::commitOrder(*order, nullptr, nullptr)) {
            state.SkipWithError("the pay commit failed");
            break;
        }
    }
}
BENCHMARK(BM_PayCommit20Lines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From the end of the commit to the first receipt byte at the printer.
static void BM_CommitToFirstByte(benchmark::State& state)
{
    std::vector<double> samples;
    for (auto _ : state) {
        auto order = paidOrder(++nextUid);
        auto info = std::make_shared<VQPayInfo>();
        info->ticketpayments = *order->ticketpayments;
        if (!VQNPayCompleteManager::commitOrder(*order, nullptr, nullptr)) {
            state.SkipWithError("the pay commit failed");
            break;
        }
        const qsizetype before = printer->allBytes().size();
        const auto committed = std::chrono::steady_clock::now();
        VQTicketPrint(order, info, {}, false, false).print();
        printer->waitForBytes(before + 1);
        const auto first = printer->connections().last().reads.first().at;
        const double seconds = std::chrono::duration<double>(first - committed).count();
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
        VQPrintManager::manager().waitIdleForTesting();
        VQTotalPrintService::sharedInstance().waitIdleForTesting();
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_ms"] = samples[samples.size() / 2] * 1000.0;
        state.counters["p95_ms"] = samples[samples.size() * 95 / 100] * 1000.0;
        state.counters["target_ms"] = 100;
    }
}
BENCHMARK(BM_CommitToFirstByte)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    QLoggingCategory::setFilterRules(QStringLiteral("ledrix.*.debug=false\nledrix.*.info=false"));
    benchmark::Initialize(&argc, argv);
    VQDBManager::initDB();
    createTables();
    testsupport::PrinterListener listener;
    printer = &listener;
    qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(listener.port()));
    if (!VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("OptionCommandPrintTimeInterval"))
        || !VQOptionDao::setOptionValue(listener.address(), QStringLiteral("vq_epson_ips")))
        std::fprintf(stderr, "options not written\n");
    std::printf("reference: commit median below 20 ms; first byte below 100 ms after the commit\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPrintManager::manager().waitIdleForTesting();
    VQTotalPrintService::sharedInstance().waitIdleForTesting();
    printer = nullptr;
    return 0;
}
