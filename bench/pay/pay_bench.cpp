// The pay screen as the cashier uses it: one keystroke in the rate field of
// a shown pay screen, from the key to the last bound view updated (the typed
// text handed to the view model, the order re-priced with the new rate, every
// amount written back into its field and label). A cart of 200 lines with 50
// active promotions, the surcharged method chosen; target median below 8 ms,
// the cart recompute budget.
#include "../payscreen/PayBenchStore.h"

#include "account/VQCashier.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/VQNPayController.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/IndexPath.h"
#include "ui/fields/VQTextField.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSurchargedRow = 2;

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

// One shown pay screen for every repetition, the rate field editing with its
// text "8" and the caret at the end.
VQNPayController& payScreen()
{
    static VQNPayController* screen = [] {
        auto* pay = new VQNPayController;
        pay->orderManager = paybench::fullCart();
        QWidget* view = pay->view();
        view->resize(1024, 768);
        view->show();
        VQNPayViewModel* vm = pay->viewModel();
        vm->selectAtIndexPath(platform::ui::IndexPath::forRow(kSurchargedRow, 0));
        vm->canModifyPrice = true;
        pay->discountRateTextField->becomeFirstResponder();
        pay->discountRateTextField->isSelectAllText = false;
        pay->discountRateTextField->setText(QStringLiteral("8"));
        return pay;
    }();
    return *screen;
}

// Alternately "5" after the "8" (rate 85) and the backspace (rate 8): each
// keystroke hands a new text over.
void BM_RateKeystrokeToViews(benchmark::State& state)
{
    VQNPayController& pay = payScreen();
    VQTextField* field = pay.discountRateTextField;
    static int i = 0;
    for (auto _ : state) {
        const bool add = i++ % 2 == 0;
        if (add)
            field->insertText(QStringLiteral("5"));
        else
            field->deleteBackward();
        // The last bound view of the update: the received amount.
        benchmark::DoNotOptimize(pay.receiveAmountTextField->text());
    }
    if (pay.discountRateTextField->text() != QStringLiteral("8") && pay.discountRateTextField->text() != QStringLiteral("85"))
        state.SkipWithError("the rate field lost its text");
}

const auto kMedian = [](const std::vector<double>& v) { return median(v); };
const auto kP95 = [](const std::vector<double>& v) { return percentile95(v); };
BENCHMARK(BM_RateKeystrokeToViews)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("med", kMedian)->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VQDBManager::initDB();
    // A still clock: the field's delayed select-all never fires between keys.
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
    paybench::createStore();
    (void)VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("OPTION_IS_PRINT_RECEIPT"));
    auto cashier = std::make_shared<VQCashier>();
    cashier->uid = 501;
    VQAppContext::setCashier(cashier);

    std::printf("target: one rate keystroke on a shown pay screen with %d lines and %d rules, key to the last bound "
                "view, median < 8 ms\n",
                paybench::kLines, paybench::kRules);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete &payScreen();
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({});
    VQAppContext::setCashier(nullptr);
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
