#include "CartPanelFixture.h"

#include "core/options/VQUserOption.h"
#include "core/support/VQWebReportOper.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/NibLoading.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartView.h"
#include "sale/dining/screens/VQNNotificationCenterView.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardControl.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"
#include "ui/quantity/VQStepper.h"
#include "ui/search/VQNSearchView.h"
#include "ui/tables/VQNTableView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace cartpaneltest;
using platform::ui::IndexPath;

namespace {

// The panel as the retail main screen makes it: the view model gets the
// screen's mode, cart controller and order engine, then the panel binds it.
class RetailPanelTest : public CartPanelTest {
public:
    void TearDown() override
    {
        delete panel;
        model.reset();
        CartPanelTest::TearDown();
    }

    void makePanel(std::int64_t mode = 1)
    {
        manager = std::make_shared<VQNShoppingCartManager>();
        model = std::make_shared<VQNRetailShoppingCartViewModel>();
        model->modeStatus.set(mode);
        model->setShoppingCartManager(manager);
        model->orderManager.set(engine);
        model->searchProductBlock = [this](const QString& text) { searches << text; };
        panel = platform::ui::instantiateFromNib<VQNRetailShoppingCartView>();
        panel->initViewWithViewModel(model);
        model->refreshModeData();
        panel->show();
        settle();
    }

    static void setRates(const char* tax, const char* service)
    {
        auto option = std::make_shared<VQUserOption>();
        option->taxFeeRate = dec(tax);
        option->serviceFeeRate = dec(service);
        VQAppContext::setUserOption(option);
    }

    void addLines(int count)
    {
        for (int i = 0; i < count; ++i)
            addLine(addProduct(100 + i, QStringLiteral("3")));
    }

    VQTextField* quantityField(int row)
    {
        panel->tableView->layoutIfNeeded();
        auto* cell = qobject_cast<VQNRetailShoppingCartSaleCell*>(
            panel->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        return cell && cell->stepper ? cell->stepper->textField.data() : nullptr;
    }

    // Types into the search field, the clock moving by `step` seconds per key.
    void type(const QString& text, double step)
    {
        for (const QChar c : text) {
            QTest::keyClick(panel->searchView->searchTextField, c.toLatin1());
            testsupport::processEvents();
            platform::Clock::advanceSeconds(step);
        }
    }
    void submit() { QTest::keyClick(panel->searchView->searchTextField, Qt::Key_Return); }

    static void saveScreenshot(QWidget* widget, const QString& fileName)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QStringLiteral("test-artifacts");
        QDir().mkpath(dir);
        widget->grab().save(QDir(dir).filePath(fileName));
    }

    std::shared_ptr<VQNRetailShoppingCartViewModel> model;
    QPointer<VQNRetailShoppingCartView> panel;
    QStringList searches;
};

TEST_F(RetailPanelTest, ReturnSubmitsTheSearchOnceAndOnlyWithText)
{
    makePanel();
    VQWebReportOper::resetForTesting();
    panel->searchView->searchTextField->becomeFirstResponder();
    submit();
    EXPECT_TRUE(searches.isEmpty());
    type(QStringLiteral("ab"), 0.3);
    submit();
    EXPECT_EQ(searches, QStringList{QStringLiteral("ab")});
    EXPECT_EQ(VQWebReportOper::productQuantityByScan(), 0); // typed, not scanned

    // A scanner: the keys come faster than 0.1 s.
    panel->clearSearchTextField();
    panel->searchView->searchTextField->becomeFirstResponder();
    type(QStringLiteral("6901234"), 0.01);
    submit();
    EXPECT_EQ(searches.last(), QStringLiteral("6901234"));
    EXPECT_EQ(VQWebReportOper::productQuantityByScan(), 1);
}

TEST_F(RetailPanelTest, EverySubmissionTakesTheFocusBackHalfASecondLater)
{
    makePanel();
    VQTextField* field = panel->searchView->searchTextField;
    field->setText(QStringLiteral("1"));
    QTest::keyClick(field, Qt::Key_Return);
    platform::Clock::advanceSeconds(0.2);
    testsupport::processEvents();
    QTest::keyClick(field, Qt::Key_Return);
    field->resignFirstResponder();
    platform::Clock::advanceSeconds(0.31);
    testsupport::processEvents();
    EXPECT_TRUE(field->isFirstResponder()); // the first submission's
    field->resignFirstResponder();
    platform::Clock::advanceSeconds(0.2);
    testsupport::processEvents();
    EXPECT_TRUE(field->isFirstResponder()); // the second's

    // A panel released before its refocus is not touched.
    QTest::keyClick(field, Qt::Key_Return);
    delete panel;
    platform::Clock::advanceSeconds(0.6);
    testsupport::processEvents();
    EXPECT_TRUE(panel.isNull());
}

TEST_F(RetailPanelTest, TheSearchFieldTakesAndGivesUpTheFocusOnRequest)
{
    makePanel();
    panel->customResignFirstResponder();
    EXPECT_FALSE(panel->searchView->searchTextField->isFirstResponder());
    panel->searchViewBecomeFirstResponder();
    EXPECT_TRUE(panel->searchView->searchTextField->isFirstResponder());
    panel->customResignFirstResponder();
    EXPECT_FALSE(panel->searchView->searchTextField->isFirstResponder());
}

TEST_F(RetailPanelTest, ARaisedRefreshReloadsAndShowsTheLastLine)
{
    makePanel();
    addLines(12);
    const int before = panel->tableReloadCount();
    model->refreshTableStatus.set(false);
    EXPECT_EQ(panel->tableReloadCount(), before);
    EXPECT_EQ(panel->tableView->numberOfRowsInSection(0), 0); // not reloaded yet
    model->refreshTableStatus.set(true);
    settle();
    EXPECT_EQ(panel->tableReloadCount(), before + 1);
    ASSERT_EQ(panel->tableView->numberOfRowsInSection(0), 12);
    const QRectF last = panel->tableView->rectForRowAtIndexPath(IndexPath::forRow(11, 0));
    // The scroll is animated.
    for (int i = 0; i < 60 && panel->tableView->contentOffset().y() + panel->tableView->bounds().height() < last.bottom() - 0.5; ++i)
        QTest::qWait(25);
    const double offset = panel->tableView->contentOffset().y();
    EXPECT_GT(offset, 0);
    EXPECT_LE(last.bottom(), offset + panel->tableView->bounds().height() + 0.5);
}

TEST_F(RetailPanelTest, TheTotalsBarFollowsTheFees)
{
    struct Case {
        const char* tax;
        const char* service;
        int width;
        int x;
        bool feesShown;
    };
    for (const Case& c : {Case{"0", "0", 380, 90, false}, Case{"6", "0", 540, 20, true}, Case{"0", "10", 540, 20, true}}) {
        SCOPED_TRACE(std::string(c.tax) + "/" + c.service);
        setRates(c.tax, c.service);
        makePanel();
        EXPECT_EQ(panel->totalView->width(), c.width);
        EXPECT_EQ(panel->totalView->x(), c.x);
        EXPECT_EQ(panel->taxFeeView->isVisibleTo(panel), c.feesShown);
        EXPECT_EQ(panel->serviceFeeView->isVisibleTo(panel), c.feesShown);
        delete panel;
    }
}

TEST_F(RetailPanelTest, TheMemberPromptSurvivesItsBindingAndLanguageChanges)
{
    makePanel();
    EXPECT_EQ(panel->chooseMemberLabel->text(), QStringLiteral("点击选择会员"));
    model->chooseMemberText.set(QString());
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
    EXPECT_EQ(panel->chooseMemberLabel->text(), QStringLiteral("点击选择会员"));
    EXPECT_EQ(panel->searchView->searchTextField->placeholderText(), QStringLiteral("输入条码、拼音码、品名搜索"));
}

TEST_F(RetailPanelTest, ButtonsResetTheLineFocusExceptPrintLabel)
{
    makePanel();
    addLines(1);
    model->refreshTableStatus.set(true);
    settle();
    int coupons = 0;
    int labels = 0;
    model->pushCouponListController = [&](const auto&) { ++coupons; };
    model->popupPrintLabelControllerBlock = [&] { ++labels; };
    const IndexPath focus = IndexPath::forRow(0, 0);
    // The coupon button without a member: nothing at all.
    model->firstResponderForIndexPath.set(focus);
    QTest::mouseClick(panel->couponButton, Qt::LeftButton);
    EXPECT_EQ(coupons, 0);
    EXPECT_EQ(model->firstResponderForIndexPath.get(), focus);
    // Print label keeps the focus (and alerts without lines).
    model->noSaleBgViewHidden.set(false);
    model->printLabelBgViewHidden.set(false);
    QTest::mouseClick(panel->printLabelButton, Qt::LeftButton);
    EXPECT_EQ(model->firstResponderForIndexPath.get(), focus);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("请先选好进货商品")});
    // Every other button resets it.
    int scans = 0;
    model->popupScanControllerBlock = [&] { ++scans; };
    QTest::mouseClick(panel->scanButton, Qt::LeftButton);
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(model->firstResponderForIndexPath.get().has_value());
}

TEST_F(RetailPanelTest, TheNumberPadOpensAboveLowRowsAndBelowHighOnes)
{
    makePanel();
    addLines(6);
    model->refreshTableStatus.set(true);
    settle();
    panel->tableView->setContentOffset(QPointF(0, 0));
    struct Case {
        int row;
        qint64 arrow;
    };
    // Rows start 130 below the panel's top (top bar 90, column header 40), 60 apart:
    // row 3 at 310, row 4 at 370.
    for (const Case& c : {Case{3, VQNSmallDigitalKeyboardView::ArrowUp}, Case{4, VQNSmallDigitalKeyboardView::ArrowDown}}) {
        SCOPED_TRACE(c.row);
        VQTextField* field = quantityField(c.row);
        ASSERT_NE(field, nullptr);
        const double rowY = panel->tableView->contentView()
                                ->mapTo(panel, panel->tableView->rectForRowAtIndexPath(IndexPath::forRow(c.row, 0))
                                                   .topLeft()
                                                   .toPoint())
                                .y();
        EXPECT_EQ(rowY > VQNRetailShoppingCartView::kKeyboardAboveRowY, c.arrow == VQNSmallDigitalKeyboardView::ArrowDown);
        field->becomeFirstResponder();
        ASSERT_TRUE(panel->digitalKeyboardControl);
        VQNSmallDigitalKeyboardView* pad = panel->digitalKeyboardControl->smallDigitalKeyboardView;
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(panel->digitalKeyboardControl->indexPath, IndexPath::forRow(c.row, 0));
        EXPECT_TRUE(pad->isVisible());
        const double h = pad->height();
        if (c.arrow == VQNSmallDigitalKeyboardView::ArrowDown) {
            EXPECT_DOUBLE_EQ(pad->keyboardViewCenter().y(), rowY - 50 - h / 2);
            EXPECT_GT(pad->arrowImageView()->y(), pad->contentView()->y());
        } else {
            EXPECT_DOUBLE_EQ(pad->keyboardViewCenter().y(), rowY - 20 + h / 2);
            EXPECT_EQ(pad->arrowImageView()->y(), 0);
        }
        QTest::mouseClick(pad->okButton(), Qt::LeftButton);
        EXPECT_FALSE(panel->digitalKeyboardControl);
        testsupport::processEvents();
    }
    panel->removeSmallDigitalKeyboard(); // nothing attached: nothing happens
}

TEST_F(RetailPanelTest, ASizeChangeEndsTheEditAndHidesThePad)
{
    makePanel();
    addLines(2);
    model->refreshTableStatus.set(true);
    settle();
    VQTextField* field = quantityField(1);
    ASSERT_NE(field, nullptr);
    field->becomeFirstResponder();
    ASSERT_TRUE(panel->digitalKeyboardControl);
    QPointer<VQNSmallDigitalKeyboardView> pad = panel->digitalKeyboardControl->smallDigitalKeyboardView.data();
    ASSERT_TRUE(pad && pad->isVisible());
    panel->willTransitionToSize(QSize(768, 1024));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(!pad || !pad->isVisible());
    // The end of editing reached the view model, which removed the pad.
    EXPECT_FALSE(panel->digitalKeyboardControl);
    // The line's field still tells the view model when it is edited again.
    field->becomeFirstResponder();
    ASSERT_TRUE(panel->digitalKeyboardControl);
    EXPECT_EQ(model->firstResponderForIndexPath.get(), IndexPath::forRow(1, 0));
    field->resignFirstResponder();
    EXPECT_FALSE(panel->digitalKeyboardControl);
}

TEST_F(RetailPanelTest, TheMessageButtonOpensAndClosesThePopup)
{
    makePanel();
    panel->message(); // no centre-x block: nothing
    EXPECT_FALSE(panel->notificationCenterView);

    model->messageButtonCenterXBlock = [](std::function<void(double)> completion) { completion(400); };
    int pushed = 0;
    panel->message();
    ASSERT_TRUE(panel->notificationCenterView);
    QWidget* popup = panel->notificationCenterView;
    EXPECT_EQ(popup->parentWidget(), panel.data());
    EXPECT_DOUBLE_EQ(popup->x() + popup->width() / 2.0, 400);
    EXPECT_EQ(popup->y(), -13);
    panel->message();
    EXPECT_FALSE(panel->notificationCenterView);

    // A chosen row reaches the screen and closes the popup, with or without a handler.
    panel->message();
    panel->notificationCenterView->didSelectModel({}, nullptr);
    EXPECT_FALSE(panel->notificationCenterView);
    model->pushNotificationCenterControllerBlock = [&](const auto&, const auto&) { ++pushed; };
    panel->message();
    panel->notificationCenterView->didSelectModel({}, nullptr);
    EXPECT_EQ(pushed, 1);
    EXPECT_FALSE(panel->notificationCenterView);
}

TEST_F(RetailPanelTest, Screenshot)
{
    makePanel();
    addLines(3);
    model->refreshTableStatus.set(true);
    settle();
    saveScreenshot(panel, QStringLiteral("retail_cart_sale.png"));
    EXPECT_FALSE(panel->grab().isNull());
}

} // namespace
