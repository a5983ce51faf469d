// The sale receipt: rendering a 200-line order in the built-in 80 mm layout
// and from a cloud template, and from `VQTicketPrint::print` to the first
// byte at the printer with the printer images already cached (target < 100 ms
// at the 95th percentile).
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserOptionDao.h"
#include "catalog/VQProduct.h"
#include "members/VQMember.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQTotalPrintService.h"
#include "printing/VQPrintManager.h"
#include "printing/receipt/VQTicketPrint.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "staff/VQGuiderDao.h"
#include "support/printer/PrinterListener.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace receiptbench_detail {

testsupport::PrinterListener* printer = nullptr;

const QString kTemplate = QStringLiteral("[[#{店名}]]\n收银员:#{收银员姓名}\n单号:#{流水号}\n会员:#{会员姓名}\n"
                                         "#item\n#{商品名称}   #{数量}#{单价}#{小计}\n#{备注}\n#item\n"
                                         "件数:#{件数}\n实收:#{实收}\n找零:#{找零}\n");

std::shared_ptr<VQOrder> bigOrder()
{
    auto order = std::make_shared<VQOrder>();
    order->sn = QStringLiteral("202612170001");
    order->datetime = QDateTime(QDate(2026, 12, 17), QTime(10, 30));
    for (int i = 0; i < 200; ++i) {
        auto product = std::make_shared<VQProduct>();
        product->uid = i + 1;
        product->name = QStringLiteral("商品%1 特价装").arg(i);
        product->code = QStringLiteral("69012345%1").arg(i, 5, 10, QLatin1Char('0'));
        auto item = std::make_shared<VQItem>();
        item->productUid = product->uid;
        item->productName = product->name;
        item->setProduct(product);
        item->quantity = 1 + i % 3;
        item->productSellingPrice = platform::Decimal::fromString(QStringLiteral("3.5"));
        item->netAmount = platform::Decimal::fromString(QStringLiteral("3.5")) * platform::Decimal(1 + i % 3);
        item->remark = i % 10 == 0 ? QStringLiteral("少冰") : QString();
        order->items.append(item);
    }
    order->realReceiveAmount = platform::Decimal(1400);
    auto cash = std::make_shared<VQTicketPayment>();
    cash->name = QStringLiteral("现金");
    cash->amount = platform::Decimal(1400);
    order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash};
    auto member = std::make_shared<VQMember>();
    member->name = QStringLiteral("李雷");
    member->tel = QStringLiteral("13812345678");
    order->member = member;
    return order;
}

void setTemplate(const QString& template80)
{
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.executeUpdate(QStringLiteral("delete from `user_option`"))
            || !db.executeUpdate(QStringLiteral("insert into `user_option` (`userId`,`selectedTicketPrinterTemplate`,"
                                                "`ticketPrinterTemplate80`) values (1,80,?)"),
                                 QVariantList{template80}))
            std::fprintf(stderr, "user option not written\n");
    });
}

} // namespace receiptbench_detail

using namespace receiptbench_detail;

// range(0): 0 the built-in layout, 1 the cloud template.
static void BM_Render200Lines(benchmark::State& state)
{
    setTemplate(state.range(0) == 0 ? QString() : kTemplate);
    const auto order = bigOrder();
    for (auto _ : state) {
        const auto copy = order->deepcopy();
        benchmark::DoNotOptimize(VQTicketPrint::receiptStringFromOrder(*copy, nullptr, {}, false));
    }
}
BENCHMARK(BM_Render200Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From `print` to the first byte at the printer (built-in layout, 200 lines).
static void BM_PrintToFirstByte(benchmark::State& state)
{
    setTemplate(QString());
    const auto order = bigOrder();
    const auto info = std::make_shared<VQPayInfo>();
    std::vector<double> samples;
    for (auto _ : state) {
        const qsizetype before = printer->allBytes().size();
        const auto start = std::chrono::steady_clock::now();
        VQTicketPrint(order, info, {}, false, false).print();
        printer->waitForBytes(before + 1);
        const auto first = printer->connections().last().reads.first().at;
        const double seconds = std::chrono::duration<double>(first - start).count();
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
        VQPrintManager::manager().waitIdleForTesting();
        VQTotalPrintService::sharedInstance().waitIdleForTesting();
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["p95_ms"] = samples[samples.size() * 95 / 100] * 1000.0;
        state.counters["target_ms"] = 100;
    }
}
BENCHMARK(BM_PrintToFirstByte)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("LedRix"));
    QCoreApplication::setApplicationName(QStringLiteral("LedRix"));
    benchmark::Initialize(&argc, argv);

    VQDBManager::initDB();
    VQDatabase::inDatabase([](DBConnection& db) {
        if (!VQOptionDao::createTableWithDB(db) || !VQUserOptionDao::createTableWithDB(db)
            || !VQNPrinterImageDao::createTableWithDB(db) || !VQPromotionComboGroupDao::createTableWithDB(db)
            || !VQGuiderDao::createTableWithDB(db))
            std::fprintf(stderr, "tables not made\n");
    });
    testsupport::PrinterListener listener;
    printer = &listener;
    qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(listener.port()));
    if (!VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("OptionCommandPrintTimeInterval"))
        || !VQOptionDao::setOptionValue(listener.address(), QStringLiteral("vq_epson_ips")))
        std::fprintf(stderr, "options not written\n");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPrintManager::manager().waitIdleForTesting();
    VQTotalPrintService::sharedInstance().waitIdleForTesting();
    printer = nullptr;
    return 0;
}
