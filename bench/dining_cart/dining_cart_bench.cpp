// The dining cart panel over a grouped sale cart of 200 lines: 140 single
// lines and 20 locked combos of three members. Measures one reload of the
// table with the paint of one screenful, and beside it the view model's own
// refresh (totals and bottom captions). Target: reload and paint below 8 ms.
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "sale/order/VQOrderManager.h"
#include "sync/VQSyncHandler.h"
#include "ui/tables/VQNTableView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSingles = 140;
constexpr int kCombos = 20;
constexpr int kMembers = 3;

std::shared_ptr<VQProduct> product(std::int64_t uid)
{
    auto made = std::make_shared<VQProduct>();
    made->uid = uid;
    made->name = QStringLiteral("菜品%1").arg(uid);
    made->sellingPrice = platform::Decimal(12);
    made->buyingPrice = platform::Decimal(7);
    return made;
}

VQSummaryItem tap(const std::shared_ptr<VQProduct>& made)
{
    VQSummaryItem request;
    request.product = made;
    request.productUid = made->uid;
    request.quantity = 1;
    request.discount = platform::Decimal(100);
    return request;
}

// Combos the cashier picks stay locked groups in a dining cart.
void useGroupedList()
{
    VQDatabase::inDatabase([](DBConnection& db) {
        VQSyncHandler::createTablesWithDB(db);
        if (!db.executeUpdate(
                QStringLiteral("insert into `user_config`(`configTypeNumber`,`configValue`) values(181,'0')")))
            std::fprintf(stderr, "setting the grouped list failed\n");
    });
    VQUserConfigAssist::clearCache();
    VQNTradeVersionControl::setVersion(1);
}

std::shared_ptr<VQOrderManager> groupedCart()
{
    auto engine = std::make_shared<VQOrderManager>();
    for (int i = 0; i < kSingles; ++i) {
        auto request = tap(product(500 + i));
        if (i % 7 == 0)
            request.remark = QStringLiteral("少辣");
        engine->actualAddToSalesListFromSummaryItem(request);
    }
    for (int c = 0; c < kCombos; ++c) {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = 1;
        pick.comboPrice = platform::Decimal(30);
        for (int m = 0; m < kMembers; ++m) {
            auto request = std::make_shared<VQSummaryItem>(tap(product(2000 + c * kMembers + m)));
            request->comboGroupUid = pick.comboGroupUid;
            request->groupBatchUId = pick.groupBatchUid;
            request->package = std::make_shared<VQItemPackage>();
            request->package->promotionComboGroupUId = pick.comboGroupUid;
            request->package->groupBatchUId = pick.groupBatchUid;
            request->package->qty = 1;
            request->package->sellPrice = pick.comboPrice;
            request->package->price = pick.comboPrice;
            pick.summaryItems << request;
        }
        engine->addItemsForComboGroup(pick);
    }
    return engine;
}

struct Screen {
    Screen()
    {
        useGroupedList();
        manager = std::make_shared<VQNShoppingCartManager>();
        model = std::make_shared<VQNRepastShoppingCartViewModel>();
        model->modeStatus.set(1);
        // As the dining screen does: the room the panel has, before the bind
        // (without it the table gets no height and paints no row).
        model->placeViewHeight.set(768);
        model->setShoppingCartManager(manager);
        model->orderManager.set(groupedCart());
        panel = std::make_unique<VQNShoppingCartView>();
        panel->resize(400, 768);
        panel->initViewWithViewModel(model);
        panel->show();
        settle();
        finishScroll();
        frame = QImage(panel->size(), QImage::Format_ARGB32_Premultiplied);
    }
    static void settle()
    {
        platform::Clock::advanceSeconds(0.2);
        QApplication::processEvents();
    }
    // The panel glides to the end on the scroller's own clock, which does
    // not run here: the glide is ended at its target, as a frame later would
    // show it, and the rows there are laid out.
    void finishScroll() { scrollTo(panel->tableView->maximumContentOffset()); }
    void scrollTo(const QPointF& offset)
    {
        platform::ui::TableView* table = panel->tableView;
        table->setContentOffset(offset, false);
        table->layoutIfNeeded();
    }
    void paint()
    {
        QPainter painter(&frame);
        panel->tableView->render(&painter);
    }

    std::shared_ptr<VQNShoppingCartManager> manager;
    std::shared_ptr<VQNRepastShoppingCartViewModel> model;
    std::unique_ptr<VQNShoppingCartView> panel;
    QImage frame;
};

// Built on first use and destroyed by main() before the application object.
std::unique_ptr<Screen> theScreen;

Screen& screen()
{
    if (!theScreen)
        theScreen = std::make_unique<Screen>();
    return *theScreen;
}

void BM_ReloadAndPaintOneScreenful(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state) {
        s.panel->reloadTableAndScrollToEnd();
        s.finishScroll();
        s.paint();
        benchmark::DoNotOptimize(s.frame.constBits());
    }
    state.counters["sections"] = s.model->numberOfSections();
    // The end of the cart: free lines, headers only.
    state.counters["cells"] = s.panel->tableView->visibleCells().size();
}
BENCHMARK(BM_ReloadAndPaintOneScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The engine lists the combos first: the top screenful holds their member
// rows (cells under the combo headers).
void BM_ReloadAndPaintTheCombosScreenful(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state) {
        s.panel->reloadTableAndScrollToEnd();
        s.scrollTo(QPointF(0, 0));
        s.paint();
        benchmark::DoNotOptimize(s.frame.constBits());
    }
    state.counters["cells"] = s.panel->tableView->visibleCells().size();
    s.finishScroll();
}
BENCHMARK(BM_ReloadAndPaintTheCombosScreenful)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_ViewModelRefresh(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state)
        s.model->refreshSale();
}
BENCHMARK(BM_ViewModelRefresh)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    VQDBManager::initDB();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
    std::printf("target: reload and paint of a %d-line grouped cart with %d combos < 8 ms\n",
                kSingles + kCombos * kMembers, kCombos);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScreen.reset();
    VQDatabase::resetForTesting();
    return 0;
}
