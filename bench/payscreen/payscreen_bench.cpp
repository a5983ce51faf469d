// The pay screen's two costly inputs on a cart of 200 lines with 50 active
// promotions and tagged products: one keystroke in the rate field (the order
// pre-finalised, its total reset with tax and service fee, the extra charge
// of the chosen method worked out again), target median below 8 ms; and a tap
// on another pay method, which reruns the promotions for the chosen methods.
// Also the pay button of a 20-line cash sale up to the completion block: the
// checkout chain, the finalisation and the one-transaction save.
#include "PayBenchStore.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "account/VQCashier.h"
#include "fees/VQNUniversalPayMethod.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/VQNPayViewModel.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/IndexPath.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrderManager.h"
#include "sync/VQSyncHandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using paybench::fullCart;
using paybench::kLines;
using paybench::kRules;
// Rows of the pay-method list the store offers.
constexpr int kCashRow = 0;
constexpr int kCardRow = 1;
constexpr int kSurchargedRow = 2;

// One pay screen for every repetition: filling the cart reprices it 200 times.
VQNPayViewModel& payScreen()
{
    static const std::unique_ptr<VQNPayViewModel> vm = [] {
        auto made = std::make_unique<VQNPayViewModel>();
        made->orderManager = fullCart();
        made->initViewModel();
        made->initData();
        return made;
    }();
    return *vm;
}

double median(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

double percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.95 * double(sorted.size() - 1))];
}

void BM_RateKeystroke(benchmark::State& state)
{
    VQNPayViewModel& vm = payScreen();
    // The surcharged method alone, so that each keystroke works its charge out again.
    if (!vm.selectedPaymentRows.contains(kSurchargedRow))
        vm.selectAtIndexPath(platform::ui::IndexPath::forRow(kSurchargedRow, 0));
    const QString rates[] = {QStringLiteral("9"), QStringLiteral("90"), QStringLiteral("85"), QStringLiteral("85.5")};
    static int i = 0;
    for (auto _ : state)
        vm.changeAmountWithDiscountRate(rates[i++ % 4]);
}

void BM_PayMethodTap(benchmark::State& state)
{
    VQNPayViewModel& vm = payScreen();
    static int i = 0;
    for (auto _ : state)
        vm.selectAtIndexPath(platform::ui::IndexPath::forRow(i++ % 2 == 0 ? kCardRow : kCashRow, 0));
}

void BM_PayButtonToCompletion(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto vm = std::make_unique<VQNPayViewModel>();
        vm->orderManager = fullCart(20);
        bool done = false;
        vm->payCompleteBlock = [&done] { done = true; };
        vm->initViewModel();
        vm->initData();
        vm->selectAtIndexPath(platform::ui::IndexPath::forRow(kCashRow, 0));
        state.ResumeTiming();
        vm->ok();
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!done)
            state.SkipWithError("no completion");
    }
}

const auto kMedian = [](const std::vector<double>& v) { return median(v); };
const auto kP95 = [](const std::vector<double>& v) { return percentile95(v); };
BENCHMARK(BM_RateKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("med", kMedian)->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_PayButtonToCompletion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(40)
    ->ComputeStatistics("med", kMedian)->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_PayMethodTap)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(40)
    ->ComputeStatistics("med", kMedian)->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    VQDBManager::initDB();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
    paybench::createStore();
    (void)VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("OPTION_IS_PRINT_RECEIPT"));
    auto cashier = std::make_shared<VQCashier>();
    cashier->uid = 501;
    VQAppContext::setCashier(cashier);

    std::printf("target: one rate keystroke on %d lines with %d rules, median < 8 ms; a pay-method tap reruns the "
                "promotions (no target)\n",
                kLines, kRules);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({});
    VQAppContext::setCashier(nullptr);
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
