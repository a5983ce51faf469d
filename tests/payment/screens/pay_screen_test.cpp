// The pay screen pushed as a sale screen pushes it, on a real navigation stack
// in a shown window, over the real view model and order engine.
#include "../PayViewModelFixture.h"

#include "sale/retail/screens/VQNRetailMainController.h"
#include "core/screens/VQNavigationController.h"
#include "members/screens/VQNMemberSearchController.h"
#include "orders/VQProductOrder.h"
#include "payment/screens/VQNPayController.h"
#include "payment/screens/VQNPaymentCell.h"
#include "payment/screens/VQNThirdPartyPayOperationController.h"
#include "platform/uikit/CheckBox.h"
#include "platform/uikit/Window.h"
#include "sale/order/VQTabletNOManager.h"
#include "support/EventLoop.h"
#include "ui/bars/VQTopView.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/fields/VQNCheckBox.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace payscreentest {
namespace {

using Row = PayViewModelTest::Row;

class PayScreenTest : public PayViewModelTest {
protected:
    void SetUp() override
    {
        PayViewModelTest::SetUp();
        window = std::make_unique<platform::ui::Window>();
        window->resize(1024, 768);
        navigation = new VQNavigationController;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        main = new VQNRetailMainController;
        navigation->setViewControllers({main}, false);
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        PayViewModelTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            testsupport::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void waitForMoves()
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return !navigation->isTransitioning(); }, 5000));
        settle();
    }

    // A pay screen for `engine` as the retail main screen sets it up, its
    // callbacks recording into `calls`, pushed over a plain screen.
    VQNPayController* push(std::shared_ptr<VQOrderManager> engine, std::shared_ptr<VQProductOrder> online = nullptr)
    {
        navigation->pushViewController(new VQViewController, false);
        auto* pay = new VQNPayController;
        pay->orderManager = std::move(engine);
        pay->onlineOrder = std::move(online);
        pay->payCompleteBlock = [this](bool keep) {
            calls << (keep ? QStringLiteral("complete true") : QStringLiteral("complete false"));
        };
        pay->backFromPayControllerBlock = [this] { calls << QStringLiteral("back"); };
        navigation->pushViewController(pay, false);
        waitForMoves();
        return pay;
    }
    // A tap where a finger would land: on whatever lies on top at that point.
    static void tapAt(QWidget* view, const QPoint& point)
    {
        QWidget* target = view->childAt(point);
        if (!target)
            target = view;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(view, point));
        settle();
    }
    QStringList stack() const
    {
        QStringList names;
        for (platform::ui::ViewController* screen : navigation->viewControllers())
            names << QString::fromLatin1(screen->metaObject()->className());
        return names;
    }
    // The drawn tiles of the grid, by row.
    static QList<VQNPaymentCell*> tiles(VQNPayController* pay)
    {
        QList<VQNPaymentCell*> out;
        for (auto* cell : pay->paymentCollectionView->findChildren<VQNPaymentCell*>())
            if (cell->isVisible() && cell->data())
                out << cell;
        std::sort(out.begin(), out.end(), [](VQNPaymentCell* a, VQNPaymentCell* b) { return a->x() < b->x(); });
        return out;
    }
    void screenshot(const QString& name) const
    {
        QString folder = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (folder.isEmpty())
            folder = QStringLiteral("test-artifacts");
        folder += QStringLiteral("/payment");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
    static void keepWindow(int keep)
    {
        exec(QStringLiteral("delete from `user_option`"));
        exec(QStringLiteral("insert into `user_option`(`userId`,`balanceKeepWindow`) values(1,?)"), {keep});
    }

    std::unique_ptr<platform::ui::Window> window;
    QPointer<VQNavigationController> navigation;
    QPointer<VQNRetailMainController> main;
    QStringList calls;
};

// ---- Entry and life cycle ----

TEST_F(PayScreenTest, PrintReceiptBoxFollowsTheOption)
{
    store();
    product(1, "10");
    struct Case {
        const char* value; // nullptr: missing
        bool on;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"0", false}, Case{"1", true}}) {
        if (c.value)
            setOption("OPTION_IS_PRINT_RECEIPT", c.value);
        VQNPayController* pay = push(cart({{1, 1}}));
        ASSERT_TRUE(pay->singleKeyboardView && pay->singleKeyboardView->checkBox());
        EXPECT_EQ(pay->singleKeyboardView->checkBox()->checkBox()->on(), c.on) << (c.value ? c.value : "missing");
        navigation->popToRootViewController(false);
        waitForMoves();
    }
}

TEST_F(PayScreenTest, ScreensPushedOverItReapplyTheLimitsAndEmptyTheMethodList)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    int limits = 0;
    pay->viewModel()->limitPaymentsSubject()->subscribe([&](const int&) { ++limits; }, pay);
    EXPECT_FALSE(pay->viewModel()->ticketpayments.isEmpty());

    navigation->pushViewController(new VQViewController, false);
    waitForMoves();
    const auto& list = OCPayMethodHelper::sharedInstance().getCurrentPayMethodList();
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(limits, 0);

    navigation->popViewController(false);
    waitForMoves();
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(navigation->topViewController(), pay);
}

TEST_F(PayScreenTest, ComingBackWithAnUnpaidStoredValueLineOpensTheMemberSearch)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    navigation->pushViewController(new VQViewController, false);
    waitForMoves();
    auto debit = std::make_shared<VQTicketPayment>();
    debit->payMethod = QStringLiteral("储值卡");
    debit->payMethodCode = 2;
    pay->viewModel()->ticketpayments = {debit};
    navigation->popViewController(false);
    waitForMoves();
    auto* search = qobject_cast<VQNMemberSearchController*>(navigation->topViewController());
    ASSERT_NE(search, nullptr) << stack().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(search->backToClass, &VQNPayController::staticMetaObject);
}

TEST_F(PayScreenTest, RefreshingPassProductsReadsTheOrderAgain)
{
    store();
    product(1, "10");
    product(2, "15");
    auto engine = cart({{1, 1}});
    VQNPayController* pay = push(engine);
    EXPECT_EQ(pay->totalAmountTextField->text(), QStringLiteral("10"));
    VQSummaryItem request;
    request.product = VQProductDao::findByUid(2);
    request.productUid = 2;
    request.quantity = 1;
    request.discount = platform::Decimal(100);
    engine->actualAddToSalesListFromSummaryItem(request);
    pay->refreshPassProductUI();
    settle();
    EXPECT_EQ(pay->totalAmountTextField->text(), QStringLiteral("25"));
    EXPECT_EQ(pay->receiveAmountTextField->text(), QStringLiteral("25"));
}

TEST_F(PayScreenTest, AnEdgeSwipeDoesNotLeave)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    const qsizetype depth = navigation->viewControllers().size();
    QWidget* target = pay->view();
    const int y = 300;
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, y));
    QTest::mouseMove(target, QPoint(35, y + 2));
    QTest::mouseMove(target, QPoint(405, y + 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(405, y + 5));
    waitForMoves();
    EXPECT_EQ(navigation->viewControllers().size(), depth);
    EXPECT_EQ(navigation->topViewController(), pay);
    EXPECT_TRUE(calls.isEmpty());
}

// ---- Layout and grid ----

TEST_F(PayScreenTest, OneTilePerOfferedMethodColouredBySelection)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    const auto& methods = pay->viewModel()->totalVariablePayMethodList();
    const QList<VQNPaymentCell*> drawn = tiles(pay);
    ASSERT_EQ(drawn.size(), methods.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const bool selected = methods.at(i)->isSelected;
        EXPECT_EQ(drawn.at(i)->paymentNameLabel->text(), methods.at(i)->name);
        EXPECT_EQ(drawn.at(i)->backgroundColor(), selected ? QColor(0xff, 0x55, 0x55) : QColor(0xcc, 0xcc, 0xcc)) << i;
        EXPECT_EQ(drawn.at(i)->nameColor(), selected ? QColor(Qt::white) : QColor(0x66, 0x66, 0x66)) << i;
        EXPECT_EQ(drawn.at(i)->width(), 100);
        if (i > 0) {
            EXPECT_EQ(drawn.at(i)->x() - drawn.at(i - 1)->x(), 110);
        }
    }
    EXPECT_TRUE(methods.at(Row::Cash)->isSelected);
    screenshot(QStringLiteral("pay-screen-single"));

    // A tap on a tile selects its method and redraws both tiles.
    QTest::mouseClick(drawn.at(Row::Card), Qt::LeftButton, {}, QPoint(50, 25));
    settle();
    EXPECT_EQ(chosen(*pay->viewModel()), QList<int>{Row::Card});
    const QList<VQNPaymentCell*> after = tiles(pay);
    EXPECT_EQ(after.at(Row::Card)->backgroundColor(), QColor(0xff, 0x55, 0x55));
    EXPECT_EQ(after.at(Row::Cash)->backgroundColor(), QColor(0xcc, 0xcc, 0xcc));
}

TEST_F(PayScreenTest, CombinedPaymentBoxSwitchesTheGridAndKeepsTheDiscount)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    pay->viewModel()->changeAmountWithDiscountRate(QStringLiteral("80"));
    tapAt(pay->checkBox, QPoint(60, 25));
    EXPECT_TRUE(pay->checkBox->checkBox()->on());
    EXPECT_TRUE(pay->viewModel()->isMultiselect);
    EXPECT_EQ(pay->viewModel()->info->amount, dec("80"));
    EXPECT_FALSE(pay->multiplePaymentView->isHidden());
    EXPECT_TRUE(pay->firstPaymentTextField->isFirstResponder());
    EXPECT_EQ(pay->firstPaymentTextField->text(), QStringLiteral("80"));
}

TEST_F(PayScreenTest, CombinedPaymentTakesTwoMethods)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    tapAt(pay->checkBox, QPoint(60, 25));
    QTest::mouseClick(tiles(pay).at(Row::Card), Qt::LeftButton, {}, QPoint(50, 25));
    settle();
    EXPECT_EQ(chosen(*pay->viewModel()), (QList<int>{Row::Cash, Row::Card}));
    EXPECT_EQ(pay->firstPaymentLabel->text(), QStringLiteral("现金"));
    EXPECT_EQ(pay->firstPaymentTextField->text(), QStringLiteral("100"));
    EXPECT_EQ(pay->secondPaymentLabel->text(), QStringLiteral("银联卡"));
    EXPECT_EQ(pay->secondPaymentTextField->text(), QStringLiteral("0"));
    const QList<VQNPaymentCell*> drawn = tiles(pay);
    EXPECT_EQ(drawn.at(Row::Cash)->backgroundColor(), QColor(0xff, 0x55, 0x55));
    EXPECT_EQ(drawn.at(Row::Card)->backgroundColor(), QColor(0xff, 0x55, 0x55));
    // The box's bounce has played out before the picture.
    platform::Clock::advanceSeconds(1);
    settle();
    screenshot(QStringLiteral("pay-screen-combined"));
}

TEST_F(PayScreenTest, CombinedPaymentRefusedWithAnExtraChargeLeavesTheBoxOff)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    QTest::mouseClick(tiles(pay).at(Row::Gift), Qt::LeftButton, {}, QPoint(50, 25));
    settle();
    tapAt(pay->checkBox, QPoint(60, 25));
    EXPECT_FALSE(pay->checkBox->checkBox()->on());
    EXPECT_FALSE(pay->viewModel()->isMultiselect);
    EXPECT_TRUE(alerts().contains(QStringLiteral("组合支付不能有附加费的支付方式")));
}

TEST_F(PayScreenTest, TopControlsArePlacedFromTheRight)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    pay->navigationView->resize(1000, 60);
    QList<QWidget*> controls;
    for (int w : {100, 60, 80}) {
        auto* control = new QWidget(pay->navigationView);
        control->resize(w, 40);
        controls << control;
    }
    pay->placeTopControlWithControls(controls);
    EXPECT_EQ(controls.at(0)->geometry().center().x() + 1, 830);
    EXPECT_EQ(controls.at(1)->geometry().center().x() + 1, 730);
    EXPECT_EQ(controls.at(2)->geometry().center().x() + 1, 640);
    for (QWidget* control : controls)
        EXPECT_EQ(control->y(), 10);
    const QRect before = controls.at(0)->geometry();
    pay->placeTopControlWithControls({});
    EXPECT_EQ(controls.at(0)->geometry(), before);
}

TEST_F(PayScreenTest, TopControlsFollowTheOptionsAndTheDeliveryKindIsWritten)
{
    store();
    product(1, "10");
    setOption("vq_display_tablet_no_setting", "1");
    setOption("vq_display_point_send_type_setting", "1");
    VQNPayController* pay = push(cart({{1, 1}}));
    ASSERT_TRUE(pay->pointSendTypeControl);
    EXPECT_TRUE(pay->markView->isVisible());
    EXPECT_TRUE(pay->guiderView->isVisible());
    // From right to left: mark number, delivery kind, guider.
    EXPECT_GT(pay->markView->x(), pay->pointSendTypeControl->x());
    EXPECT_GT(pay->pointSendTypeControl->x(), pay->guiderView->x());
    EXPECT_EQ(pay->pointSendTypeControl->x(), pay->guiderView->geometry().right() + 1 + 10);
    EXPECT_EQ(pay->pointSendTypeControl->geometry().right() + 1, pay->markView->x() - 10);

    auto* takeAway = pay->pointSendTypeControl->findChild<QPushButton*>(QStringLiteral("pointSendType2"));
    ASSERT_NE(takeAway, nullptr);
    EXPECT_EQ(takeAway->text(), QStringLiteral("外带"));
    QTest::mouseClick(takeAway, Qt::LeftButton);
    EXPECT_EQ(pay->viewModel()->ticketDeliveryTypeId, 2);
    EXPECT_EQ(pay->viewModel()->spendOutStore, 1);
    EXPECT_EQ(pay->viewModel()->pointSendType, QStringLiteral("外带"));
    QTest::mouseClick(pay->pointSendTypeControl->findChild<QPushButton*>(QStringLiteral("pointSendType0")),
                      Qt::LeftButton);
    EXPECT_EQ(pay->viewModel()->ticketDeliveryTypeId, 3);
    EXPECT_EQ(pay->viewModel()->spendOutStore, 0);
}

TEST_F(PayScreenTest, DeliveryKindAloneKeepsItsWidthAndThePreStatementButtonTakesTheGuidersLeft)
{
    store();
    product(1, "10");
    setOption("vq_display_point_send_type_setting", "1");
    VQNPayController* alone = push(cart({{1, 1}}));
    ASSERT_TRUE(alone->pointSendTypeControl);
    EXPECT_FALSE(alone->markView->isVisible());
    EXPECT_EQ(alone->pointSendTypeControl->width(), 240);
    navigation->popToRootViewController(false);
    waitForMoves();

    setOption("vq_display_point_send_type_setting", "0");
    VQNPayController* plain = push(cart({{1, 1}}));
    EXPECT_FALSE(plain->pointSendTypeControl);
    EXPECT_EQ(plain->printRecButton->geometry().right() + 1, plain->guiderView->x() - 10);
    EXPECT_EQ(plain->printRecButton->width(), 120);
    // Outside the dining edition the pre-statement button stays hidden.
    EXPECT_FALSE(plain->printRecButton->isVisible());
}

TEST_F(PayScreenTest, AnOnlineOrderGetsNoBarControls)
{
    store();
    product(1, "10");
    setOption("vq_display_tablet_no_setting", "1");
    setOption("vq_display_point_send_type_setting", "1");
    VQNPayController* pay = push(cart({{1, 1}}), std::make_shared<VQProductOrder>());
    EXPECT_FALSE(pay->pointSendTypeControl);
    EXPECT_FALSE(pay->markView->isVisible());
    EXPECT_FALSE(pay->guiderView->isVisible());
}

TEST_F(PayScreenTest, AreasArePlacedOnTheScreen)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    const QRect content = pay->contentDisplayView->geometry();
    EXPECT_EQ(content, QRect((1024 - 700) / 2, 60, 700, 260));
    const QRect strip = pay->multipleSelectPaymentView->geometry();
    EXPECT_EQ(strip, QRect(0, pay->view()->height() - 330 - 70, 1024, 70));
    EXPECT_EQ(pay->checkBox->geometry(), QRect(30, 10, 120, 50));
    EXPECT_EQ(pay->paymentCollectionView->x(), 160);
    navigation->popToRootViewController(false);
    waitForMoves();

    // With the partner member card the content area is wider.
    setConfig(1955, "1");
    VQNPayController* partner = push(cart({{1, 1}}));
    EXPECT_EQ(partner->contentDisplayView->geometry(), QRect((1024 - 800) / 2, 60, 800, 260));
}

// ---- Leaving and the end of payment ----

TEST_F(PayScreenTest, BackLeavesUnlessTheOrderIsAnOnlineOrder)
{
    store();
    product(1, "10");
    auto engine = cart({{1, 1}});
    VQNPayController* online = push(engine, std::make_shared<VQProductOrder>());
    engine->closeMemberDiscount = true;
    online->back();
    waitForMoves();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("网单不允许返回")});
    EXPECT_EQ(navigation->topViewController(), online);
    EXPECT_TRUE(engine->closeMemberDiscount);
    EXPECT_TRUE(calls.isEmpty());
    navigation->popToRootViewController(false);
    waitForMoves();

    push(engine);
    QTest::mouseClick(qobject_cast<VQNPayController*>(navigation->topViewController())->topView->backButton,
                      Qt::LeftButton);
    // The back tap is held for 0.3 s so that a burst of taps goes back once.
    platform::Clock::advanceSeconds(0.5);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !calls.isEmpty(); }, 3000));
    waitForMoves();
    EXPECT_EQ(calls, QStringList{QStringLiteral("back")});
    EXPECT_FALSE(engine->closeMemberDiscount);
    EXPECT_EQ(stack(), (QStringList{QStringLiteral("VQNRetailMainController"), QStringLiteral("VQViewController")}));
}

TEST_F(PayScreenTest, CompletedPaymentReturnsToTheMainScreen)
{
    store();
    product(1, "10");
    keepWindow(0);
    const int tableNo = VQTabletNOManager::returnTodayTableNo();
    VQNPayController* pay = push(cart({{1, 1}}));
    pay->viewModel()->payCompleteBlock();
    waitForMoves();
    EXPECT_EQ(calls, QStringList{QStringLiteral("complete false")});
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNRetailMainController")});
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), tableNo + 1);
}

TEST_F(PayScreenTest, CompletedPaymentReturnsToTheChosenScreenClass)
{
    store();
    product(1, "10");
    keepWindow(0);
    navigation->pushViewController(new VQViewController, false);
    VQNPayController* pay = push(cart({{1, 1}}));
    pay->popToViewController = &VQViewController::staticMetaObject;
    pay->viewModel()->payCompleteBlock();
    waitForMoves();
    // The first screen of the class from the root: the main screen is one.
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNRetailMainController")});
}

TEST_F(PayScreenTest, KeepWindowStaysFrozenUntilTheNextConfirm)
{
    store();
    product(1, "10");
    keepWindow(1);
    const int tableNo = VQTabletNOManager::returnTodayTableNo();
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->dismissSubViewsBlock();
    vm->payCompleteBlock();
    waitForMoves();
    EXPECT_EQ(calls, QStringList{QStringLiteral("complete true")});
    EXPECT_EQ(navigation->topViewController(), pay);
    EXPECT_TRUE(pay->completePayState);
    EXPECT_TRUE(vm->additionalTextFieldBecomeFirstResponder());
    for (const auto& field : pay->digitalKeyboardTextFields)
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), tableNo + 1);

    // Coming back into view no longer asks for a member.
    pay->processViewDidAppear();
    pay->okOnDigitalKeyboardView();
    // Confirming only leaves: no second checkout.
    waitForMoves();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("complete true"), QStringLiteral("complete false")}));
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNRetailMainController")});
}

TEST_F(PayScreenTest, ConfirmBeforePaymentStartsTheCheckout)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    // A cash sale paid in full runs the checkout to its end and returns.
    pay->okOnDigitalKeyboardView();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !calls.isEmpty(); }));
    waitForMoves();
    EXPECT_EQ(calls, QStringList{QStringLiteral("complete false")});
    EXPECT_EQ(stack(), QStringList{QStringLiteral("VQNRetailMainController")});
}

TEST_F(PayScreenTest, ViewModelIsMadeOnceAndItsCallbacksHoldTheScreenWeakly)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    EXPECT_EQ(pay->viewModel(), vm);
    auto complete = vm->payCompleteBlock;
    auto enable = vm->enableTextFieldBlock;
    ASSERT_TRUE(complete && enable);
    enable(0);
    enable(3);
    EXPECT_FALSE(pay->firstPaymentTextField->isFirstResponder());
    enable(2);
    EXPECT_TRUE(pay->secondPaymentTextField->isFirstResponder());
    navigation->popToRootViewController(false);
    waitForMoves();
    settle();
    const int tableNo = VQTabletNOManager::returnTodayTableNo();
    complete();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(VQTabletNOManager::returnTodayTableNo(), tableNo);
}

TEST_F(PayScreenTest, MerchantScanGoesOnOnlyWhenThePaymentSaysPaid)
{
    store();
    product(1, "10");
    VQNPayController* pay = push(cart({{1, 1}}));
    int continued = 0;
    struct Case {
        const char* name;
        QJsonObject result;
        bool goesOn;
    };
    const Case cases[] = {
        {"paid", QJsonObject{{QStringLiteral("payStatus"), true}}, true},
        {"not paid", QJsonObject{{QStringLiteral("payStatus"), false}}, false},
        {"no status", QJsonObject{}, false},
    };
    for (const Case& c : cases) {
        continued = 0;
        pay->viewModel()->isPaying = true;
        pay->viewModel()->thirdPartyPayOperationBlock(nullptr, [&](bool) { ++continued; });
        waitForMoves();
        auto* scan = qobject_cast<VQNThirdPartyPayOperationController*>(navigation->topViewController());
        ASSERT_NE(scan, nullptr) << c.name;
        EXPECT_EQ(pay->thirdPartyPayOperationController.data(), scan);
        scan->successBlock(c.result);
        waitForMoves();
        EXPECT_EQ(navigation->topViewController(), pay) << c.name;
        EXPECT_EQ(continued, c.goesOn ? 1 : 0) << c.name;
        // A stop lets the cashier confirm again.
        EXPECT_EQ(pay->viewModel()->isPaying, c.goesOn) << c.name;
        EXPECT_FALSE(pay->thirdPartyPayOperationController) << c.name;
    }
    continued = 0;
    pay->viewModel()->thirdPartyPayOperationBlock(nullptr, [&](bool) { ++continued; });
    waitForMoves();
    qobject_cast<VQNThirdPartyPayOperationController*>(navigation->topViewController())->cancelBlock();
    waitForMoves();
    EXPECT_EQ(navigation->topViewController(), pay);
    EXPECT_EQ(continued, 0);
}

} // namespace
} // namespace payscreentest
