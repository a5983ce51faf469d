// The retail main screen, shown in a real window offscreen over the local
// schema: start-up and the working modes, the roads of a product into the
// cart, the line detail, the no-code product and the screens it opens.
#include "../cartpanel/CartPanelFixture.h"

#include "catalog/VQProductLoader.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/screens/VQNavigationController.h"
#include "devices/VQProcessBarcodeScales.h"
#include "devices/screens/VQNScanController.h"
#include "members/screens/VQNMemberSearchController.h"
#include "members/screens/VQNViewCouponController.h"
#include "partners/screens/VQZQVCardRechargeViewController.h"
#include "platform/uikit/Switch.h"
#include "platform/uikit/Window.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/screens/VQNoCodeProductView.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartView.h"
#include "sale/detail/screens/VQNProductDetailView.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/order/VQOrder.h"
#include "sale/menu/VQNMenuViewModel.h"
#include "sale/menu/screens/VQNMenuExtendView.h"
#include "sale/menu/screens/VQNMenuView.h"
#include "sale/retail/VQNRetailMainViewModel.h"
#include "sale/retail/screens/VQNRetailMainController.h"
#include "stock/VQCount.h"
#include "stock/VQFlowIn.h"
#include "stock/VQNSupplier.h"
#include "stock/screens/VQPurchasingView.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"
#include "ui/search/VQNSearchView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace cartpaneltest;

namespace {

// The search popup the screen opens: records its keyword and hands back the
// chosen product through the screen's block, as the real popup does.
struct SearchPopups {
    QStringList keywords;
    QPointer<QWidget> open;
    retailsearch::OkBlock ok;
};

class RetailScreenTest : public CartPanelTest {
public:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        popups = std::make_shared<SearchPopups>();
        std::weak_ptr<SearchPopups> weak = popups;
        VQNRetailMainController::setSearchPopupLoader(
            [weak](const QString& keyword, const std::optional<retailsearch::Types>&, retailsearch::CancelBlock,
                   retailsearch::OkBlock ok) -> QWidget* {
                const auto record = weak.lock();
                if (!record)
                    return nullptr;
                record->keywords << keyword;
                auto* popup = new QWidget;
                popup->setObjectName(QStringLiteral("searchPopup"));
                popup->resize(600, 500);
                record->open = popup;
                record->ok = std::move(ok);
                return popup;
            });
        window = std::make_unique<platform::ui::Window>();
        window->resize(1024, 768);
        navigation = new VQNavigationController;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        main = new VQNRetailMainController;
        navigation->setViewControllers({main}, false);
        settleAll();
        ASSERT_TRUE(main->viewModel);
        engine = main->viewModel->orderManager.get();
    }
    void TearDown() override
    {
        window.reset();
        settleAll();
        VQNRetailMainController::setSearchPopupLoader(nullptr);
        VQProcessBarcodeScales::setBarcodeScalesForm(QString());
        VQModeStatusHelper::setModeStatus(1);
        CartPanelTest::TearDown();
    }

    static void settleAll()
    {
        for (int i = 0; i < 6; ++i) {
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void waitForMoves()
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return !navigation->isTransitioning(); }, 5000));
        settleAll();
    }

    VQNRetailShoppingCartView* panel() const { return main->shoppingCartView(); }
    VQTextField* searchField() const { return panel()->searchView->searchTextField; }
    // Visible mode bars in the top bar.
    int visibleModeBars() const
    {
        int count = 0;
        for (auto* bar : main->navigationView->findChildren<VQNMenuExtendView*>())
            count += bar->isVisible() ? 1 : 0;
        return count;
    }
    // A scanner gun: the code typed into the focused field, then Return.
    void scanGun(const QString& code)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, searchField());
        QTest::keyClicks(focused, code);
        QTest::keyClick(focused, Qt::Key_Return);
        settleAll();
    }
    QString top() const
    {
        platform::ui::ViewController* screen = navigation->topViewController();
        return screen ? QString::fromLatin1(screen->metaObject()->className()) : QString();
    }
    QList<double> quantities() const
    {
        QList<double> out;
        for (std::int64_t i = 0; i < engine->itemCount(); ++i)
            out << engine->itemAtIndex(i)->quantity;
        return out;
    }
    void screenshot(const QString& name) const
    {
        QString folder = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (folder.isEmpty())
            folder = QStringLiteral("test-artifacts");
        folder += QStringLiteral("/retailscreen");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    static void exec(const QString& sql)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }

    std::shared_ptr<SearchPopups> popups;
    std::unique_ptr<platform::ui::Window> window;
    QPointer<VQNavigationController> navigation;
    QPointer<VQNRetailMainController> main;
};

TEST_F(RetailScreenTest, StartsInSaleModeWithTheCashierAndNoModeBar)
{
    EXPECT_EQ(main->viewModel->modeStatus.get(), 1);
    EXPECT_EQ(main->shoppingCartViewModel->modeStatus.get(), 1);
    EXPECT_EQ(visibleModeBars(), 0);
    EXPECT_TRUE(main->settingButton()->isHidden());
    ASSERT_TRUE(main->currentCashierView);
    QWidget* cashier = main->currentCashierView;
    EXPECT_TRUE(cashier->isVisible());
    EXPECT_EQ(cashier->size(), QSize(92, 36));
    EXPECT_EQ(cashier->geometry().topRight(), QPoint(1023, 24));
    EXPECT_EQ(cashier->palette().color(QPalette::Window), QColor(QStringLiteral("#CC4B45")));
    auto* name = cashier->findChild<QLabel*>(QStringLiteral("cashierNameLabel"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("收银员1001"));
    // The top bar, the menu bar and the cart panel below them.
    EXPECT_EQ(main->navigationView->geometry(), QRect(0, 0, 1024, 60));
    EXPECT_EQ(main->menuView()->geometry(), QRect(0, 0, 329, 60));
    EXPECT_EQ(panel()->geometry(), QRect(0, 60, 1024, 708));
    // The scanner gun's input lands in the search field.
    EXPECT_EQ(QApplication::focusWidget(), searchField());
    screenshot(QStringLiteral("sale_mode"));
}

TEST_F(RetailScreenTest, EachModeShowsOneTitledBarAndItsButtons)
{
    struct Case {
        std::int64_t mode;
        const char* title;
        bool setting;
        bool noCode;
    };
    const Case cases[] = {{10, "进货", true, false}, {2, "退货", false, true}, {8, "报损", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        main->viewModel->switchModeWithModeStatus(c.mode);
        settleAll();
        EXPECT_EQ(main->shoppingCartViewModel->modeStatus.get(), c.mode);
        // Mode after mode: still one bar, titled for the last.
        EXPECT_EQ(visibleModeBars(), 1);
        EXPECT_EQ(main->navigationView->findChildren<VQNMenuExtendView*>().size(), 1);
        EXPECT_EQ(main->menuExtendView()->modeTitleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(main->menuExtendView()->geometry(), QRect(0, 0, 329, 60));
        EXPECT_EQ(main->settingButton()->isVisible(), c.setting);
        EXPECT_EQ(main->menuExtendView()->noCodeButton()->isVisible(), c.noCode);
        EXPECT_FALSE(main->currentCashierView->isVisible());
    }
    screenshot(QStringLiteral("discard_mode"));
}

TEST_F(RetailScreenTest, TheModeBarsBackLeavesOnlyWhenTheViewModelAgrees)
{
    main->viewModel->switchModeWithModeStatus(2);
    settleAll();
    addLine(addProduct(1, QStringLiteral("5")));
    QTest::mouseClick(main->menuExtendView()->backButton(), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("请完成当前的退货操作")});
    EXPECT_EQ(main->viewModel->modeStatus.get(), 2);
    EXPECT_EQ(visibleModeBars(), 1);
    EXPECT_EQ(engine->itemCount(), 1);

    engine->deleteItem(*engine->itemAtIndex(0));
    QTest::mouseClick(main->menuExtendView()->backButton(), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(main->viewModel->modeStatus.get(), 1);
    EXPECT_EQ(main->shoppingCartViewModel->modeStatus.get(), 1);
    EXPECT_EQ(visibleModeBars(), 0);
    EXPECT_TRUE(main->currentCashierView->isVisible());
}

TEST_F(RetailScreenTest, AScannedOrTypedKeywordFindsItsRoad)
{
    addProduct(1, QStringLiteral("5"));                                              // code 691
    addProduct(21, QStringLiteral("2"));                                             // code 6921
    addProduct(22, QStringLiteral("2"));                                             // code 6922
    addProduct(5, QStringLiteral("10"), {{QStringLiteral("code"), QStringLiteral("2123456")}}); // a weighed article
    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWNNNNNC"));
    struct Case {
        const char* keyword;
        QList<double> lines;  // quantities of the order's lines afterwards
        const char* popup;    // the keyword the search popup opened with, or nullptr
    };
    const Case cases[] = {
        {"691", {1}, nullptr},                 // exactly one product
        {"2123456012503", {1, 1.25}, nullptr}, // a scale label: its weight
        {"692", {1, 1.25}, "692"},             // two partial matches
        {"zzz", {1, 1.25}, "zzz"},             // nothing found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const qsizetype opened = popups->keywords.size();
        scanGun(QString::fromLatin1(c.keyword));
        EXPECT_EQ(quantities(), c.lines);
        if (c.popup) {
            ASSERT_EQ(popups->keywords.size(), opened + 1);
            EXPECT_EQ(popups->keywords.last(), QString::fromLatin1(c.popup));
            EXPECT_EQ(main->searchProductView, popups->open);
            EXPECT_EQ(searchField()->text(), QString::fromLatin1(c.keyword)) << "the text stays";
            main->dismissSearchProductView();
            searchField()->clear();
        } else {
            EXPECT_EQ(popups->keywords.size(), opened);
            EXPECT_TRUE(searchField()->text().isEmpty());
        }
    }

    // An empty keyword only gives the field the focus back.
    searchField()->clearFocus();
    main->searchProduct(QString());
    settleAll();
    EXPECT_EQ(QApplication::focusWidget(), searchField());
    EXPECT_EQ(popups->keywords.size(), 2);
}

TEST_F(RetailScreenTest, AProductChosenInThePopupClosesItFirst)
{
    auto chosen = addProduct(21, QStringLiteral("2"));
    addProduct(22, QStringLiteral("2"));
    scanGun(QStringLiteral("692"));
    ASSERT_TRUE(main->searchProductView);
    QPointer<QWidget> popup = main->searchProductView;
    int blurs = 0;
    popups->ok(chosen);
    EXPECT_FALSE(main->searchProductView);
    for (QWidget* child : main->view()->findChildren<QWidget*>())
        blurs += child->property("tag").toInt() == 1024 && child->isVisible() ? 1 : 0;
    EXPECT_EQ(blurs, 0);
    settleAll();
    EXPECT_FALSE(popup) << "the popup is gone";
    EXPECT_EQ(quantities(), QList<double>{1});
    EXPECT_TRUE(searchField()->text().isEmpty());
}

TEST_F(RetailScreenTest, TheCameraScannerStaysOpenForOneProductAndGivesWayToThePopup)
{
    addProduct(1, QStringLiteral("5"));
    addProduct(21, QStringLiteral("2"));
    addProduct(22, QStringLiteral("2"));
    QTest::mouseClick(panel()->scanButton, Qt::LeftButton);
    settleAll();
    QPointer<VQNScanController> scanner = main->scanController();
    ASSERT_TRUE(scanner->view()->isVisible());
    EXPECT_EQ(scanner->view()->geometry(), QRect(329, 0, 1024 - 329, 768));

    scanner->processScannedCode(QStringLiteral("691"));
    scanner->processScannedCode(QStringLiteral("691"));
    settleAll();
    EXPECT_EQ(quantities(), QList<double>{2});
    EXPECT_TRUE(scanner->view()->isVisible());

    // Nothing found: the notice for 2 s, the scanner stays.
    scanner->processScannedCode(QStringLiteral("000"));
    const auto toasts = prompts->requests(Kind::Toast);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().message, QStringLiteral("搜索不到"));
    EXPECT_EQ(toasts.first().seconds, 2.0);
    EXPECT_TRUE(scanner->view()->isVisible());

    // The search button hides it; the next scan shows the same scanner.
    QTest::mouseClick(scanner->searchButton, Qt::LeftButton);
    EXPECT_FALSE(scanner->view()->isVisible());
    main->popupScanController();
    EXPECT_EQ(main->scanController(), scanner);
    EXPECT_TRUE(scanner->view()->isVisible());

    // Several products: the scanner goes, the popup opens with the code.
    scanner->processScannedCode(QStringLiteral("692"));
    settleAll();
    EXPECT_FALSE(scanner);
    EXPECT_FALSE(main->hasScanController());
    EXPECT_EQ(popups->keywords, QStringList{QStringLiteral("692")});
}

// The line-detail popup hands back an edited copy; the screen checks only the
// real change against the stock.
class LineDetailTest : public RetailScreenTest {
public:
    VQNProductDetailView* openDetail(int row)
    {
        main->shoppingCartViewModel->didSelectRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0));
        settleAll();
        return main->productDetailView;
    }
    void confirm(VQNProductDetailView* popup, const std::function<void(VQNItem&)>& edit)
    {
        ASSERT_TRUE(popup);
        auto copy = popup->item();
        edit(*copy);
        popup->okBlock(copy, popup->productDetailEntranceType(), false);
        settleAll();
    }
    // A sale's stock is enforced, in the context and in the option table alike.
    static void enforceStock()
    {
        setStockBelowZero(1);
        exec(QStringLiteral("delete from `user_option`"));
        ASSERT_TRUE(insertRow(QStringLiteral("user_option"),
                              {{QStringLiteral("rid"), QStringLiteral("1")}, {QStringLiteral("stockBelowZero"), 1}}));
    }
    // A case of 6 of product 20, whose stock is `stock`.
    std::shared_ptr<VQProduct> caseProduct(const QString& stock)
    {
        addProduct(20, QStringLiteral("1"), {{QStringLiteral("stock"), stock}});
        auto product = addProduct(21, QStringLiteral("6"), {{QStringLiteral("is_case_product"), 1}});
        EXPECT_TRUE(insertRow(QStringLiteral("case_product"),
                              {{QStringLiteral("uid"), QStringLiteral("1")},
                               {QStringLiteral("case_product_uid"), QStringLiteral("21")},
                               {QStringLiteral("case_item_product_uid"), QStringLiteral("20")},
                               {QStringLiteral("case_item_product_quantity"), QStringLiteral("6")}}));
        return product;
    }
};

TEST_F(LineDetailTest, ACartRowOpensItsWorkingCopyBesideTheCart)
{
    addLine(addProduct(1, QStringLiteral("5")), 3);
    VQNProductDetailView* popup = openDetail(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->productDetailEntranceType(), 1);
    EXPECT_EQ(popup->orderManager(), engine);
    EXPECT_EQ(popup->item()->quantity, 3);
    EXPECT_EQ(popup->geometry(), QRect(329, 0, 1024 - 329, 768));
    QTest::mouseClick(popup->cancelButton(), Qt::LeftButton);
    settleAll();
    EXPECT_FALSE(main->productDetailView);
    EXPECT_EQ(quantities(), QList<double>{3});
}

TEST_F(LineDetailTest, ARemarkOnlyChangeAsksForNoMoreStock)
{
    // Everything in stock is in the cart already, and stock is enforced.
    enforceStock();
    addLine(addProduct(1, QStringLiteral("5"), {{QStringLiteral("stock"), QStringLiteral("3")}}), 3);
    confirm(openDetail(0), [](VQNItem& copy) { copy.remarks = QStringLiteral("少冰"); });
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(engine->itemAtIndex(0)->remark, QStringLiteral("少冰"));
    EXPECT_EQ(quantities(), QList<double>{3});
}

TEST_F(LineDetailTest, ACaseLineIsCheckedForTheCasesItGains)
{
    struct Case {
        const char* stock; // of the loose product, 6 to a case
        double typed;
        bool refused;
    };
    // 3 cases in the cart; raising to 5 needs 30 loose.
    const Case cases[] = {{"24", 5, true}, {"30", 5, false}, {"18", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        exec(QStringLiteral("delete from `product`"));
        exec(QStringLiteral("delete from `case_product`"));
        prompts = testsupport::ScriptedPrompts::install();
        while (engine->itemCount() > 0)
            engine->deleteItem(*engine->itemAtIndex(0));
        addLine(caseProduct(QString::fromLatin1(c.stock)), 3);
        confirm(openDetail(0), [&](VQNItem& copy) {
            copy.quantity = c.typed;
            copy.remarks = QStringLiteral("整箱");
        });
        EXPECT_EQ(alerts(), c.refused ? QStringList{QStringLiteral("购买数量不能超过最大库存")} : QStringList{});
        EXPECT_EQ(quantities(), QList<double>{c.refused ? 3 : c.typed});
    }
}

TEST_F(RetailScreenTest, TheNoCodeButtonAsksHoldersOfTheForbidRightAndEachPriceMakesItsOwnProduct)
{
    right(kCashier, cashierauth::kAddProductWithoutCode, 1);
    prompts->answerAlert(1);
    prompts->answerCredentials(std::nullopt);
    main->menuViewModel->noCodeSignal->send(main->menuView()->noCodeButton());
    settleAll();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().first().startsWith(QStringLiteral("您没有权限,"))) << alerts().first().toStdString();
    EXPECT_EQ(credentialPrompts(), 1);
    EXPECT_FALSE(main->noCodeProductView()) << "a cancelled prompt opens nothing";

    exec(QStringLiteral("delete from `cashier_auth`"));
    for (const char* typed : {"0", "", "abc", "12.5", "12.5"}) {
        SCOPED_TRACE(typed);
        main->addNoCodeProduct();
        settleAll();
        VQNoCodeProductView* popup = main->noCodeProductView();
        ASSERT_TRUE(popup);
        popup->textField()->setText(QString::fromLatin1(typed));
        QTest::mouseClick(popup->sk1()->okButton(), Qt::LeftButton);
        settleAll();
        EXPECT_FALSE(main->noCodeProductView());
    }
    ASSERT_EQ(engine->itemCount(), 2);
    const auto first = engine->itemAtIndex(0);
    const auto second = engine->itemAtIndex(1);
    EXPECT_EQ(first->productName, QStringLiteral("无码商品"));
    EXPECT_EQ(first->quantity, 1);
    EXPECT_EQ(first->productSellingPrice, dec("12.5"));
    EXPECT_NE(first->productUid, second->productUid);
}

TEST_F(RetailScreenTest, ThePassProductQuestionRecomputesOnlyWhenConfirmed)
{
    addLine(addProduct(1, QStringLiteral("5")));
    settleAll();
    ASSERT_TRUE(engine->popNoticeUsePassProductBlock);
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        const int reloads = panel()->tableReloadCount();
        std::optional<bool> replied;
        prompts->answerAlert(answer);
        engine->popNoticeUsePassProductBlock([&](bool use) { replied = use; });
        const auto asked = prompts->requests(Kind::Alert).last();
        EXPECT_EQ(asked.title, QStringLiteral("提醒"));
        EXPECT_EQ(asked.message, QStringLiteral("是否使用次卡商品"));
        EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
        settleAll();
        EXPECT_EQ(replied, std::optional<bool>(answer == 1));
        EXPECT_EQ(panel()->tableReloadCount() > reloads, answer == 1);
    }
}

TEST_F(RetailScreenTest, ComingBackFromAPushedScreenRecomputesRedrawsAndRefocuses)
{
    addLine(addProduct(1, QStringLiteral("5")));
    settleAll();
    main->shoppingCartViewModel->pushMemberSearchControllerBlock();
    waitForMoves();
    auto* search = qobject_cast<VQNMemberSearchController*>(navigation->topViewController());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->backToClass, &VQNRetailMainController::staticMetaObject);
    // The line changed behind the screen's back: only a recompute counts it.
    for (auto* lines : {&engine->originalItems, &engine->orderOriginalItems, &engine->getOrder()->items})
        for (const auto& line : *lines)
            line->quantity = 2;
    const int reloads = panel()->tableReloadCount();
    navigation->popViewController(false);
    waitForMoves();
    EXPECT_EQ(top(), QStringLiteral("VQNRetailMainController"));
    EXPECT_GT(panel()->tableReloadCount(), reloads);
    EXPECT_EQ(engine->getOrder()->netAmount, dec("10"));
    EXPECT_EQ(QApplication::focusWidget(), searchField());
}

TEST_F(RetailScreenTest, TheScreenOpensItsNeighbours)
{
    // The message centre is placed under the menu's message button.
    std::optional<double> centre;
    main->shoppingCartViewModel->messageButtonCenterXBlock([&](double x) { centre = x; });
    EXPECT_EQ(centre, main->menuView()->messageButtonCenterX());

    // Only a transfer or purchase line has a supplier to choose.
    main->shoppingCartViewModel->selectSupplierBlock(std::make_shared<VQCount>());
    EXPECT_TRUE(main->pendingRequests.isEmpty());
    auto line = std::make_shared<VQFlowIn>();
    line->supplierUid = 7;
    main->shoppingCartViewModel->selectSupplierBlock(line);
    EXPECT_EQ(main->pendingRequests, QStringList{QStringLiteral("pushSelectSupplierView 7")});

    main->menuViewModel->rechargeSignal->send(main->menuView()->zqvRechargeButton());
    waitForMoves();
    EXPECT_EQ(top(), QStringLiteral("VQZQVCardRechargeViewController"));
    navigation->popViewController(false);
    waitForMoves();

    // A used coupon reruns the promotions and comes back.
    main->shoppingCartViewModel->pushCouponListController({});
    waitForMoves();
    auto* coupons = qobject_cast<VQNViewCouponController*>(navigation->topViewController());
    ASSERT_TRUE(coupons);
    const int reloads = panel()->tableReloadCount();
    coupons->useCouponBlock(nullptr);
    waitForMoves();
    EXPECT_EQ(top(), QStringLiteral("VQNRetailMainController"));
    EXPECT_GT(panel()->tableReloadCount(), reloads);
}

TEST_F(RetailScreenTest, TheFunctionMenuActionsItAnswers)
{
    // Discard needs no right: straight into its mode.
    main->discard(nullptr);
    settleAll();
    EXPECT_EQ(main->viewModel->modeStatus.get(), 8);
    EXPECT_EQ(main->menuExtendView()->modeTitleLabel()->text(), QStringLiteral("报损"));
    EXPECT_TRUE(alerts().isEmpty());

    // The drawer asks a cashier without the right for one who has it.
    right(kCashier, cashierauth::kOpenCashDrawer, 0);
    main->popupCashbox(nullptr);
    settleAll();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().first().startsWith(QStringLiteral("您没有权限开启钱箱"))) << alerts().first().toStdString();

    // From a screen above: the cart is redrawn and the screen comes back.
    navigation->pushViewController(new VQViewController, false);
    waitForMoves();
    const int reloads = panel()->tableReloadCount();
    main->refrshTableStatus();
    waitForMoves();
    EXPECT_EQ(top(), QStringLiteral("VQNRetailMainController"));
    EXPECT_GT(panel()->tableReloadCount(), reloads);
}

TEST_F(RetailScreenTest, ThePurchasingSwitchClosesThePanelAndPicksOrClearsTheSupplier)
{
    main->viewModel->switchModeWithModeStatus(10);
    settleAll();
    struct Case {
        bool on;
        const char* option;
        QStringList requests;
    };
    const Case cases[] = {{true, "1", {QStringLiteral("pushSelectSupplierView 0")}}, {false, "0", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.on ? QStringLiteral("0") : QStringLiteral("1"),
                                                QStringLiteral("进货前先选择供货商")));
        main->shoppingCartViewModel->defaultSupplier.set(std::make_shared<VQNSupplier>());
        main->pendingRequests.clear();
        QTest::mouseClick(main->settingButton(), Qt::LeftButton);
        settleAll();
        QPointer<VQPurchasingView> panelView = main->purchasingView();
        ASSERT_TRUE(panelView->isVisible());
        EXPECT_EQ(panelView->geometry(), QRect(1024 - 300, 0, 300, 120));
        QTest::mouseClick(panelView->supplierSwitch(), Qt::LeftButton);
        settleAll();
        EXPECT_FALSE(panelView);
        EXPECT_EQ(VQOptionDao::optionValueForKey(QStringLiteral("进货前先选择供货商")), QString::fromLatin1(c.option));
        EXPECT_EQ(main->pendingRequests, c.requests);
        EXPECT_EQ(main->shoppingCartViewModel->defaultSupplier.get() == nullptr, !c.on);
    }
    // The close button only closes.
    QTest::mouseClick(main->settingButton(), Qt::LeftButton);
    QPointer<VQPurchasingView> panelView = main->purchasingView();
    QTest::mouseClick(panelView->closeButton(), Qt::LeftButton);
    settleAll();
    EXPECT_FALSE(panelView);
    EXPECT_TRUE(main->pendingRequests.isEmpty());
}

TEST_F(RetailScreenTest, AMemoryWarningKeepsTheSaleOnScreenAndOff)
{
    addLine(addProduct(1, QStringLiteral("5")), 2);
    const auto before = engine;
    main->didReceiveMemoryWarning();
    settleAll();
    navigation->pushViewController(new VQViewController, false);
    waitForMoves();
    main->didReceiveMemoryWarning();
    settleAll();
    EXPECT_TRUE(main->isViewLoaded());
    navigation->popViewController(false);
    waitForMoves();
    EXPECT_EQ(main->viewModel->orderManager.get(), before);
    EXPECT_EQ(main->shoppingCartViewModel->orderManager.get(), before);
    EXPECT_EQ(quantities(), QList<double>{2});
    EXPECT_EQ(main->shoppingCartViewModel->numberOfRowsInSection(0), 1);
}

} // namespace
