// The dining main screen as the cashier login pushes it: composition,
// start-up, the wiring of its view models, size changes and memory warnings.
#include "MainScreenFixture.h"

#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "sale/menu/screens/VQNMenuExtendView.h"
#include "sale/menu/screens/VQNMenuView.h"
#include "sale/order/VQOrderManager.h"
#include "ui/base/VQNCollectionView.h"
#include "platform/uikit/CollectionView.h"
#include "platform/uikit/CollectionViewFlowLayout.h"

#include "platform/foundation/NotificationCenter.h"
#include "stock/VQModeDatasHelper.h"

#include <QChildEvent>

namespace {

using mainscreentest::MainScreenTest;

class DiningScreenTest : public MainScreenTest {};

// Counts the category bars added to the screen's view.
class BarCounter : public QObject {
public:
    int bars = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->objectName() == QLatin1String("productTypesCollectionView"))
                ++bars;
        }
        return false;
    }
};

TEST_F(DiningScreenTest, StartUpComposesTheScreenAroundOneSetOfEngines)
{
    push();
    ASSERT_TRUE(screen);
    // One engine, one cart controller, one cart view model shared by all.
    EXPECT_EQ(screen->viewModel->orderManager.get(), screen->orderManager);
    EXPECT_EQ(screen->shoppingCartViewModel->orderManager.get(), screen->orderManager);
    EXPECT_EQ(screen->viewModel->shoppingCartViewModel, screen->shoppingCartViewModel.get());
    EXPECT_EQ(screen->viewModel->shoppingCartManager, screen->shoppingCartManager);
    EXPECT_EQ(screen->shoppingCartViewModel->shoppingCartManager(), screen->shoppingCartManager);
    // The sale mode, without a mode bar.
    EXPECT_EQ(screen->shoppingCartViewModel->modeStatus.get(), 1);
    auto* modeBar = screen->view()->findChild<VQNMenuExtendView*>(QStringLiteral("menuExtendView"));
    EXPECT_TRUE(!modeBar || modeBar->isHidden());
    // The left column, the bar and the grid right of it.
    EXPECT_EQ(screen->shoppingCartViewModel->placeViewHeight.get(), 708);
    EXPECT_EQ(screen->menuView()->geometry(), QRect(0, 0, 329, 60));
    EXPECT_EQ(screen->shoppingCartView()->geometry(), QRect(0, 60, 329, 708));
    EXPECT_EQ(screen->cellWidth, 113);
    EXPECT_EQ(screen->productTypesCollectionView->geometry(), QRect(329, 0, 1037, 60));
    EXPECT_EQ(screen->productsCollectionView->geometry(), QRect(329, 60, 1037, 708));
    // The first category is chosen and its products fill the grid.
    EXPECT_EQ(screen->productTypesCollectionView->modelList()->size(), 3);
    EXPECT_EQ(selectedType(), 0);
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{100, 101, 102, 103, 104, 105}));
    EXPECT_GT(screen->productsCollectionView->collectonView()->visibleCells().size(), 0);
    EXPECT_TRUE(screen->pendingRequests.isEmpty()) << screen->pendingRequests.join(QLatin1Char('|')).toStdString();
}

TEST_F(DiningScreenTest, CategoryTilesFollowTheWidthAndOnlyItsChanges)
{
    push();
    for (const auto& [width, cell] : {std::pair{1024, 114}, std::pair{1280, 117}, std::pair{1366, 113}}) {
        SCOPED_TRACE(width);
        window->resize(width, 768);
        settle();
        EXPECT_EQ(screen->cellWidth, cell);
        EXPECT_EQ(screen->productTypesCollectionView->flowLayout()->itemSize(), QSizeF(cell, 60));
        EXPECT_EQ(screen->productsCollectionView->geometry().width(), width - 329);
    }
    // Another layout pass at the same width keeps the bar's grid as it is.
    QPointer<platform::ui::CollectionView> inner = screen->productTypesCollectionView->collectonView();
    window->resize(1366, 700);
    settle();
    EXPECT_EQ(screen->productTypesCollectionView->collectonView(), inner.data());
    EXPECT_EQ(screen->shoppingCartViewModel->placeViewHeight.get(), 640);
}

TEST_F(DiningScreenTest, TilesFollowTheDisplayTypeOnEveryAppearance)
{
    push();
    struct Case {
        int type;
        QSizeF size;
        const char* identifier;
    };
    for (const Case c : {Case{2, {239, 238}, "VQNProductCellForLargePhotoID"},
                         Case{0, {210, 80}, "VQNProductCellForNoPhotoID"},
                         Case{1, {239, 80}, "VQNProductCellForSmallPhotoID"}}) {
        SCOPED_TRACE(c.type);
        setDisplayType(c.type);
        navigation->pushViewController(new VQViewController, false);
        settle();
        navigation->popViewController(false);
        settle();
        EXPECT_EQ(screen->productCellDisplayType, c.type);
        EXPECT_EQ(screen->productsCollectionView->flowLayout()->itemSize(), c.size);
        EXPECT_EQ(screen->productsCollectionView->cellReuseIdentifier(), QString::fromLatin1(c.identifier));
    }
}

TEST_F(DiningScreenTest, ABurstOfRebuildRequestsRebuildsTheBarOnce)
{
    push();
    BarCounter counter;
    screen->view()->installEventFilter(&counter);
    for (int i = 0; i < 3; ++i) {
        screen->viewModel->refreshProductTypeViewBlock();
        platform::Clock::advanceSeconds(0.03);
        testsupport::processEvents();
    }
    EXPECT_EQ(counter.bars, 0);
    settle();
    EXPECT_EQ(counter.bars, 1);
    EXPECT_EQ(selectedType(), 0);
    screen->view()->removeEventFilter(&counter);
}

TEST_F(DiningScreenTest, TheFirstReloadRequestAfterBindingIsDropped)
{
    screen = new VQNMainController;
    screen->view()->resize(1366, 768);
    screen->viewModel->selectedTypeIndex.set(1);
    screen->isRefreshProductView.set(true);
    EXPECT_EQ(gridUids(), QList<std::int64_t>{-1});
    // The second reloads, whatever the value.
    screen->isRefreshProductView.set(false);
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{200, 201}));
    delete screen.data();
}

TEST_F(DiningScreenTest, ANoSaleModeBringsTheModeBarOverTheMenuBar)
{
    push();
    screen->viewModel->modeStatus.set(3);
    settle();
    EXPECT_EQ(screen->shoppingCartViewModel->modeStatus.get(), 3);
    VQNMenuExtendView* modeBar = screen->menuExtendView();
    EXPECT_TRUE(modeBar->isVisible());
    EXPECT_EQ(modeBar->geometry(), QRect(0, 0, 329, 60));
}

TEST_F(DiningScreenTest, StockListNoticesReloadTheGridAfterTheirBurst)
{
    push();
    // The view model moves on without telling the screen; the notice makes the grid follow.
    screen->viewModel->selectedTypeIndex.set(2);
    for (int i = 0; i < 3; ++i)
        platform::NotificationCenter::defaultCenter().post(QStringLiteral("RefreshMainProductViewShowNotification"));
    testsupport::processEvents();
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{100, 101, 102, 103, 104, 105}));
    settle();
    EXPECT_EQ(gridUids(), QList<std::int64_t>{300});
}

TEST_F(DiningScreenTest, BeautyEditionsUseTheTwoRowBarUnderTheHeaderRow)
{
    VQNTradeVersionControl::setVersion(6);
    push();
    settle();
    // Three categories fit one row of 104-point tiles: 44 high, under the 60-point header row.
    EXPECT_EQ(screen->productTypesCollectionView->geometry(), QRect(329, 60, 1037, 44));
    EXPECT_EQ(screen->productsCollectionView->geometry(), QRect(329, 104, 1037, 664));
    EXPECT_EQ(screen->productTypesCollectionView->flowLayout()->itemSize(), QSizeF(104, 28));
    EXPECT_EQ(selectedType(), 0);
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{100, 101, 102, 103, 104, 105}));
}

TEST_F(DiningScreenTest, BlocksHandedOutDoNothingOnceTheScreenIsGone)
{
    push();
    const auto engine = screen->orderManager;
    const auto cartController = screen->shoppingCartManager;
    // While the screen lives the pass-product question is refused (its popup is not built).
    int answers = 0;
    bool used = true;
    engine->popNoticeUsePassProductBlock([&](bool use) { ++answers; used = use; });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(used);
    navigation->setViewControllers({navigation->viewControllers().first()}, false);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen);
    engine->popNoticeUsePassProductBlock([&](bool) { ++answers; });
    cartController->popupModifyStockControllerBlock()(VQModeDataEntry());
    cartController->setIsRefreshProductView(true);
    settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(DiningScreenTest, TheViewModelChoosesACategoryOnlyInRange)
{
    push();
    for (const std::int64_t index : {std::int64_t(3), std::int64_t(-1), VQNMainViewModel::kNotFound}) {
        SCOPED_TRACE(index);
        screen->viewModel->selectProductTypeBlock(index);
        EXPECT_EQ(selectedType(), 0);
    }
    screen->viewModel->selectProductTypeBlock(2);
    settle();
    EXPECT_EQ(selectedType(), 2);
    EXPECT_EQ(gridUids(), QList<std::int64_t>{300});
}

TEST_F(DiningScreenTest, WithoutAChoiceTheFirstRealCategoryIsChosen)
{
    push();
    struct Case {
        std::int64_t firstUid;
        std::int64_t selected;
    };
    for (const Case c : {Case{0, VQNMainViewModel::kNotFound}, Case{5, 0}}) {
        SCOPED_TRACE(c.firstUid);
        auto first = std::make_shared<VQType>();
        first->uid = c.firstUid;
        first->name = QStringLiteral("first");
        auto types = screen->viewModel->types;
        types.prepend(first);
        screen->viewModel->types = types;
        screen->viewModel->selectedTypeIndex.set(VQNMainViewModel::kNotFound);
        screen->viewModel->lastSelectedTypeIndex = VQNMainViewModel::kNotFound;
        screen->refreshProductTypeView();
        EXPECT_EQ(selectedType(), c.selected);
        screen->viewModel->types.removeFirst();
    }
}

TEST_F(DiningScreenTest, AMemoryWarningKeepsTheSaleWhetherShownOrNot)
{
    push();
    auto request = tap(VQProductDao::findByUid(200));
    screen->orderManager->actualAddToSalesListFromSummaryItem(request);
    const auto engine = screen->orderManager;
    const auto line = engine->itemAtIndex(0);
    QWidget* root = screen->view();
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        if (hidden) {
            navigation->pushViewController(new VQViewController, false);
            settle();
            ASSERT_FALSE(screen->isViewInWindow());
        }
        static_cast<platform::ui::ViewController*>(screen.data())->didReceiveMemoryWarning();
        settle();
        EXPECT_EQ(screen->viewIfLoaded(), root);
        EXPECT_EQ(screen->orderManager, engine);
        EXPECT_EQ(screen->viewModel->orderManager.get(), engine);
        ASSERT_EQ(engine->itemCount(), 1);
        EXPECT_EQ(engine->itemAtIndex(0), line);
        // The product cache is loaded again.
        EXPECT_TRUE(VQProductLoader::getTypes().has_value());
    }
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(screen->viewIfLoaded(), root);
    EXPECT_EQ(gridUids(), (QList<std::int64_t>{100, 101, 102, 103, 104, 105}));
}

} // namespace
