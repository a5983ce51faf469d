#include "DiningScreensFixture.h"

#include "core/options/VQNConfigControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/Control.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cartpanel/screens/VQNShoppingCartSaleCellNewHeaderView.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/dining/screens/VQNNotificationCenterView.h"
#include "sale/dining/screens/VQNShoppingCartBeautyCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCell.h"
#include "sale/dining/screens/VQNShoppingCartSaleCellNewFooterView.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "ui/tables/VQNTableView.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace diningpaneltest {

using namespace diningscreenstest;
using namespace cartpaneltest;
using platform::ui::IndexPath;

class DiningPanelTest : public DiningScreensTest {
protected:
    void TearDown() override
    {
        delete panel.data();
        model.reset();
        DiningScreensTest::TearDown();
    }

    // The panel as the dining screen makes it, over the fixture's engine.
    // `layout` runs the mode's layout after the bind, as the screen does.
    void makePanel(std::int64_t mode, int clientMode = 0, bool layout = true)
    {
        delete panel.data();
        VQAppContext::setClientMode(clientMode);
        manager = std::make_shared<VQNShoppingCartManager>();
        model = std::make_shared<VQNRepastShoppingCartViewModel>();
        model->modeStatus.set(mode);
        model->setShoppingCartManager(manager);
        model->orderManager.set(engine);
        // As the dining screen does: the room the panel has, the bind, then the mode's layout.
        model->placeViewHeight.set(700);
        panel = new VQNShoppingCartView(&window);
        panel->resize(400, 700);
        panel->show();
        panel->initViewWithViewModel(model);
        if (layout)
            model->refreshModeData();
        settle();
        settle();
    }

    // Raises the view model's refresh and lets the throttles run out.
    void refresh()
    {
        model->refreshTableStatus.set(true);
        settle();
        settle();
    }

    static QString artifactPath(const QString& fileName)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QStringLiteral("test-artifacts");
        QDir().mkpath(dir);
        return QDir(dir).filePath(fileName);
    }

    std::shared_ptr<VQNRepastShoppingCartViewModel> model;
    QPointer<VQNShoppingCartView> panel;
};

// The panel shows what the view model says, in every mode and device mode.
TEST_F(DiningPanelTest, ThePanelFollowsTheViewModelInEveryMode)
{
    for (const std::int64_t mode : {1, 2, 9, 3, 4, 5, 6, 7, 8, 10}) {
        for (const int client : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " device mode " << client);
            makePanel(mode, client);
            const auto hidden = [](QWidget* w) { return w->isHidden(); };
            EXPECT_EQ(hidden(panel->saleView), model->saleViewHidden.get());
            EXPECT_EQ(hidden(panel->bottomViewForNOSaleMode), model->bottomViewForNOSaleModeHidden.get());
            EXPECT_EQ(hidden(panel->hangOrderControlView), model->hangOrderControlViewHidden.get());
            EXPECT_EQ(hidden(panel->fetchOrderControlView), model->fetchOrderControlViewHidden.get());
            EXPECT_EQ(hidden(panel->taxFeeAndServiceFeeView), model->taxFeeAndServiceFeeViewHidden.get());
            EXPECT_EQ(hidden(panel->countStockView), model->countStockViewHidden.get());
            EXPECT_EQ(hidden(panel->flowInView), model->flowInViewHidden.get());
            EXPECT_EQ(hidden(panel->bookingView), model->bookingViewHidden.get());
            EXPECT_EQ(hidden(panel->discardView), model->discardViewHidden.get());
            EXPECT_EQ(hidden(panel->auditStockView), model->auditStockViewHidden.get());
            EXPECT_EQ(hidden(panel->purchasingView), model->purchasingViewHidden.get());
            EXPECT_EQ(panel->receiptButton->text(), model->receiptButtonTitle.get());
            EXPECT_EQ(panel->fetchOrderButton->text(), model->fetchOrderButtonTitle.get());
            if (!model->clearForHangOrderButtonTitle.get().isEmpty()) {
                EXPECT_EQ(panel->clearForHangOrderButton->text(), model->clearForHangOrderButtonTitle.get());
            }
            EXPECT_EQ(panel->okTitleForNOSaleModeLabel->text(), model->okTitleForNOSaleMode.get());
            // The table from the top, the active area on the bottom edge.
            EXPECT_EQ(panel->tableView->geometry(), QRect(0, 0, 400, int(model->tableViewHeight.get())));
            if (!model->saleViewHidden.get()) {
                EXPECT_EQ(panel->saleView->geometry(), QRect(0, 700 - int(model->saleViewHeight.get()), 400,
                                                             int(model->saleViewHeight.get())));
            }
            if (!model->bottomViewForNOSaleModeHidden.get()) {
                EXPECT_EQ(panel->bottomViewForNOSaleMode->geometry(),
                          QRect(0, 700 - int(model->noSaleViewHeight.get()), 400, int(model->noSaleViewHeight.get())));
            }
        }
    }
}

TEST_F(DiningPanelTest, SaleAndStockCountLayouts)
{
    makePanel(1);
    EXPECT_FALSE(panel->saleView->isHidden());
    EXPECT_TRUE(panel->bottomViewForNOSaleMode->isHidden());
    EXPECT_EQ(panel->saleView->height(), 230);
    // The pay row sits on the sale area's bottom edge.
    EXPECT_EQ(panel->receiptView->geometry().bottom(), panel->saleView->height() - 1);
    const QColor main = VQNConfigControl::mainColor();
    EXPECT_TRUE(panel->totalView->styleSheet().contains(main.name()));
    EXPECT_TRUE(panel->receiptView->styleSheet().contains(main.name()));
    EXPECT_EQ(panel->memberBalanceLabel->palette().color(QPalette::WindowText), main);

    makePanel(3);
    EXPECT_TRUE(panel->saleView->isHidden());
    EXPECT_FALSE(panel->bottomViewForNOSaleMode->isHidden());
    EXPECT_EQ(panel->bottomViewForNOSaleMode->height(), 120);
    EXPECT_FALSE(panel->countStockView->isHidden());
    EXPECT_TRUE(panel->flowInView->isHidden());
}

TEST_F(DiningPanelTest, RefreshesAreCoalescedAndScrollOnlyWhenRowsOverflow)
{
    makePanel(1, 0, false);
    EXPECT_EQ(panel->tableReloadCount(), 0); // the value delivered at bind reloads nothing
    model->refreshTableStatus.set(true);
    model->refreshTableStatus.set(true);
    model->refreshTableStatus.set(true);
    settle();
    settle();
    const int afterBurst = panel->tableReloadCount();
    EXPECT_EQ(afterBurst, 1);
    model->refreshTableStatus.set(false);
    settle();
    settle();
    EXPECT_EQ(panel->tableReloadCount(), afterBurst);

    model->refreshModeData();
    auto dish = addProduct(1, QStringLiteral("10"));
    addLine(dish, 1);
    refresh();
    EXPECT_EQ(panel->tableView->contentOffset().y(), 0);
    for (int i = 2; i < 30; ++i)
        addLine(addProduct(i, QStringLiteral("10")), 1);
    refresh();
    const double content = panel->tableView->contentSize().height();
    const double bounds = panel->tableView->bounds().height();
    ASSERT_GT(content, bounds);
    // The scroll glides to the last rows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->tableView->contentOffset().y() >= content - bounds - 1; }, 3000))
        << panel->tableView->contentOffset().y() << " of " << content - bounds;
}

TEST_F(DiningPanelTest, TheBadgeShowsPositiveCountsAndLoadingMutesTheFetchButton)
{
    makePanel(1);
    struct BadgeCase {
        std::int64_t count;
        bool shown;
    };
    for (const BadgeCase c : {BadgeCase{12, true}, BadgeCase{0, false}, BadgeCase{-1, false}, BadgeCase{1, true}}) {
        model->fetchOrderCount.set(c.count);
        EXPECT_EQ(!panel->fetchCountDot->isHidden(), c.shown) << c.count;
        if (c.shown) {
            EXPECT_EQ(panel->fetchCountDot->text(), QString::number(c.count));
        }
    }
    model->isFetchLoading.set(true);
    EXPECT_TRUE(panel->fetchOrderButton->isDown());
    EXPECT_TRUE(panel->fetchOrderButton->testAttribute(Qt::WA_TransparentForMouseEvents));
    model->isFetchLoading.set(false);
    EXPECT_FALSE(panel->fetchOrderButton->isDown());
    EXPECT_FALSE(panel->fetchOrderButton->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(DiningPanelTest, EmptyParkTitlesKeepTheOldOneAndTapsAreCoalesced)
{
    makePanel(1);
    model->hangOrderForHangOrderButtonTitle.set(QStringLiteral("挂单"));
    model->hangOrderForHangOrderButtonTitle.set(QString());
    model->hangOrderForHangOrderButtonTitle.set(QStringLiteral(""));
    EXPECT_EQ(panel->hangOrderForHangOrderButton->text(), QStringLiteral("挂单"));

    int pays = 0;
    model->pushPayControllerBlock = [&](bool, const std::shared_ptr<VQOrderManager>&,
                                        const std::shared_ptr<VQOrderNotice>&) { ++pays; };
    addLine(addProduct(1, QStringLiteral("10")), 1);
    refresh();
    const int promptsBefore = static_cast<int>(prompts->requests(Kind::Alert).size());
    QTest::mouseClick(panel->receiptButton, Qt::LeftButton);
    QTest::mouseClick(panel->receiptButton, Qt::LeftButton);
    settle();
    settle();
    // One receipt: either the pay screen once or one refusal.
    EXPECT_EQ(pays + static_cast<int>(prompts->requests(Kind::Alert).size()) - promptsBefore, 1);
}

TEST_F(DiningPanelTest, ClearingASaleNeedsTheRightAndACancelKeepsTheCart)
{
    makePanel(1);
    addLine(addProduct(1, QStringLiteral("10")), 1);
    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0); // 取消
    QTest::mouseClick(panel->clearForHangOrderButton, Qt::LeftButton);
    settle();
    settle();
    ASSERT_FALSE(alerts().isEmpty());
    EXPECT_TRUE(alerts().first().contains(QStringLiteral("权限"))) << alerts().first().toStdString();
    EXPECT_EQ(engine->itemCount(), 1);
}

TEST_F(DiningPanelTest, ALanguageChangeRereadsTheCaptions)
{
    makePanel(1);
    EXPECT_EQ(panel->receiptButton->text(), QStringLiteral("收银"));
    VQInternationalControl::sharedInstance().setBundle(std::make_shared<VQLanguageBundle>(
        QStringLiteral("en"), QHash<QString, QString>{{QStringLiteral("收银"), QStringLiteral("Pay")},
                                                      {QStringLiteral("取单"), QStringLiteral("Fetch")}}));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    settle();
    settle();
    EXPECT_EQ(panel->receiptButton->text(), QStringLiteral("Pay"));
    EXPECT_EQ(panel->fetchOrderButton->text(), QStringLiteral("Fetch"));
}

// Cell buttons and swipes reach the view model, whose guard asks the right.
TEST_F(DiningPanelTest, CellEditsAndSwipesPassTheReduceGuard)
{
    setConfig(181, QStringLiteral("1")); // the flat list
    VQNTradeVersionControl::setVersion(1);
    addLine(addProduct(1, QStringLiteral("10")), 1);
    makePanel(1);
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::Flat);
    const IndexPath first = IndexPath::forRow(0, 0);
    auto* cell = qobject_cast<VQNShoppingCartSaleCell*>(panel->tableView->cellForRowAtIndexPath(first));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(panel->canEditRowAtIndexPath(first));
    EXPECT_EQ(panel->titleForDeleteConfirmationButton(), QStringLiteral("删除"));

    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0); // 取消
    QTest::mouseClick(cell->editButton, Qt::LeftButton);
    settle();
    prompts->answerAlert(0);
    panel->commitEditingStyle(first);
    settle();
    EXPECT_EQ(alerts().size(), 2);
    EXPECT_EQ(engine->itemCount(), 1);

    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `cashier_auth`"))); });
    QTest::mouseClick(cell->editButton, Qt::LeftButton);
    settle();
    settle();
    EXPECT_EQ(engine->itemCount(), 0);
}

// A real swipe on a flat row reveals "删除", whose tap passes the guard.
TEST_F(DiningPanelTest, ASwipedDeleteNeedsTheRight)
{
    setConfig(181, QStringLiteral("1")); // the flat list
    VQNTradeVersionControl::setVersion(1);
    addLine(addProduct(1, QStringLiteral("10")), 1);
    makePanel(1);
    const auto swipeAndDelete = [&] {
        auto* cell = panel->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0));
        ASSERT_NE(cell, nullptr);
        const QPoint start(cell->width() - 60, 10);
        QTest::mousePress(cell, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(cell, start - QPoint(25 * step, 0));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, start - QPoint(100, 0));
        const auto buttons = panel->tableView->rowActionButtons();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.first()->text(), QStringLiteral("删除"));
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        settle();
        settle();
    };

    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0); // 取消
    swipeAndDelete();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(engine->itemCount(), 1);

    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `cashier_auth`"))); });
    swipeAndDelete();
    EXPECT_EQ(engine->itemCount(), 0);
}

// A grouped line's header hands its edit to the view model's guard, which
// asks the right once; a cancel keeps the line.
TEST_F(DiningPanelTest, AHeaderEditInASaleAsksTheRightOnce)
{
    setConfig(181, QStringLiteral("0")); // the grouped list
    VQNTradeVersionControl::setVersion(1);
    addLine(addProduct(1, QStringLiteral("10")), 1);
    makePanel(1);
    ASSERT_EQ(model->listKind(), VQNRepastShoppingCartViewModel::ListKind::Grouped);
    auto* header = qobject_cast<VQNShoppingCartSaleCellNewHeaderView*>(panel->tableView->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !header->hasPendingRefresh(); }));

    right(kCashier, cashierauth::kReduceCartLines, 0);
    prompts->answerAlert(0); // 取消
    QTest::mouseClick(header->editButton, Qt::LeftButton);
    settle();
    settle();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(engine->itemCount(), 1);
}

TEST_F(DiningPanelTest, TheMessageButtonOpensAndClosesThePopup)
{
    makePanel(1);
    panel->message(); // no centre block: nothing
    EXPECT_EQ(panel->notificationCenterView, nullptr);
    model->messageButtonCenterXBlock = [](std::function<void(double)> completion) { completion(200); };
    int handed = 0;
    model->pushNotificationCenterControllerBlock = [&](const auto&, const auto&) { ++handed; };
    panel->message();
    ASSERT_NE(panel->notificationCenterView, nullptr);
    EXPECT_EQ(panel->notificationCenterView->geometry().center().x(), 199);
    EXPECT_EQ(panel->notificationCenterView->y(), -13);
    panel->message();
    EXPECT_EQ(panel->notificationCenterView, nullptr);

    panel->message();
    ASSERT_NE(panel->notificationCenterView, nullptr);
    panel->notificationCenterView->didSelectModel({}, nullptr);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(panel->notificationCenterView, nullptr);
}

} // namespace diningpaneltest
