// The pay screen's entry work on real widgets: bindings, typed amounts, the
// price fields' gate and the cashier's limits and the keypad's keys, over the real
// view model and order engine.
#include "../PayViewModelFixture.h"

#include "sale/retail/screens/VQNRetailMainController.h"
#include "core/screens/VQNavigationController.h"
#include "payment/popups/screens/VQRemarkInputController.h"
#include "payment/screens/VQNPayController.h"
#include "platform/uikit/Window.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "sale/order/VQOrder.h"
#include "support/EventLoop.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace payscreenentry {
namespace {

using Row = PayViewModelTest::Row;

class PayScreenEntryTest : public PayViewModelTest {
protected:
    void SetUp() override
    {
        PayViewModelTest::SetUp();
        window = std::make_unique<platform::ui::Window>();
        window->resize(1024, 768);
        navigation = new VQNavigationController;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->setViewControllers({new VQNRetailMainController}, false);
        settle();
    }
    void TearDown() override
    {
        VQPromotionCouponHelper::clearPromotionCoupons();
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
    // Cashier 张三 (job number 007) with a lowest rate and a highest allowance.
    static void limits(const char* lowest, const char* allowance)
    {
        auto cashier = std::make_shared<VQCashier>();
        cashier->uid = kCashier;
        cashier->name = QStringLiteral("张三");
        cashier->code = QStringLiteral("007");
        VQAppContext::setCashier(cashier);
        exec(QStringLiteral("update `cashier_ext` set `lowestDiscount`=?, `lowestDiscountPrice`=?"),
             {lowest ? QVariant(QString::fromUtf8(lowest)) : QVariant(),
              allowance ? QVariant(QString::fromUtf8(allowance)) : QVariant()});
    }
    VQNPayController* push(std::shared_ptr<VQOrderManager> engine)
    {
        auto* pay = new VQNPayController;
        pay->orderManager = std::move(engine);
        pay->payCompleteBlock = [this](bool keep) { calls << QString::fromLatin1(keep ? "complete true" : "complete false"); };
        navigation->pushViewController(pay, false);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !navigation->isTransitioning(); }, 5000));
        settle();
        return pay;
    }
    // Leaving a field the way a tap elsewhere does.
    static void leave(VQTextField* field)
    {
        field->resignFirstResponder();
        settle();
    }

    std::unique_ptr<platform::ui::Window> window;
    QPointer<VQNavigationController> navigation;
    QStringList calls;
};

// ---- Bindings ----

TEST_F(PayScreenEntryTest, BoundViewsShowTheModelAtOnceAndEveryLaterWrite)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();

    // The values bound at load, whatever the layout set before.
    EXPECT_EQ(pay->shoppingCardButton->isHidden(), vm->shoppingCardButtonHidden());
    EXPECT_EQ(pay->prepaidCardButton->isHidden(), vm->prepaidCardButtonHidden());
    EXPECT_EQ(pay->totalAmountTextField->text(), vm->totalAmountText());
    EXPECT_EQ(pay->detailButton->property("imageName").toString(), QStringLiteral("n_scan_red.png"));

    // A repeated write replaces what was set on the view directly since.
    pay->couponButton->setText(QStringLiteral("set by hand"));
    vm->couponButtonTitle.set(vm->couponButtonTitle());
    EXPECT_EQ(pay->couponButton->text(), vm->couponButtonTitle());
    pay->shoppingCardButton->setHidden(!vm->shoppingCardButtonHidden());
    vm->shoppingCardButtonHidden.set(vm->shoppingCardButtonHidden());
    EXPECT_EQ(pay->shoppingCardButton->isHidden(), vm->shoppingCardButtonHidden());

    struct TextCase {
        platform::ObservableProperty<QString>& property;
        std::function<QString()> shown;
    };
    const TextCase texts[] = {
        {vm->markTitleButtonTitle, [&] { return pay->markTitleButton->text(); }},
        {vm->guiderName, [&] { return pay->guiderLabel->text(); }},
        {vm->usePointButtonText, [&] { return pay->usePointButton->text(); }},
        {vm->couponTextFieldText, [&] { return pay->couponTextField->text(); }},
        {vm->pointExchangeMoney, [&] { return pay->pointExchangeMoneyLabel->text(); }},
        {vm->secondPaymentLabelText, [&] { return pay->secondPaymentLabel->text(); }},
    };
    for (const TextCase& c : texts) {
        c.property.set(QStringLiteral("甲"));
        EXPECT_EQ(c.shown(), QStringLiteral("甲"));
        c.property.set(QString());
        EXPECT_EQ(c.shown(), QString());
    }

    vm->singlePaymentLabelText.set(QStringLiteral("现金"));
    EXPECT_EQ(pay->singlePaymentLabel->text(), QStringLiteral("(现金)"));
    vm->singlePaymentLabelText.set(QString());
    EXPECT_EQ(pay->singlePaymentLabel->text(), QString());

    vm->totalAmountTextColor.set(QColor(0xaa, 0xaa, 0xaa));
    EXPECT_EQ(pay->totalAmountTextField->palette().color(QPalette::Text), QColor(0xaa, 0xaa, 0xaa));
    vm->totalAmountTextFieldEnable.set(false);
    EXPECT_FALSE(pay->totalAmountTextField->isEnabled());
    vm->receiveAmountTextFieldEnable.set(false);
    EXPECT_FALSE(pay->receiveAmountTextField->isEnabled());
    vm->receiveAmountTextFieldEnable.set(true);

    for (std::int64_t type : {1, 0}) {
        pay->functionType.set(type);
        EXPECT_EQ(pay->detailButton->property("imageName").toString(),
                  type == 0 ? QStringLiteral("n_scan_red.png") : QStringLiteral("n_coupon_detail.png"));
    }
}

TEST_F(PayScreenEntryTest, DefaultFieldTakesTheKeyboardOnEveryTrueWrite)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->additionalTextFieldBecomeFirstResponder.set(true);
    EXPECT_TRUE(pay->additionalTextField->isFirstResponder());
    pay->receiveAmountTextField->becomeFirstResponder();
    ASSERT_FALSE(pay->additionalTextField->isFirstResponder());
    vm->additionalTextFieldBecomeFirstResponder.set(true);
    EXPECT_TRUE(pay->additionalTextField->isFirstResponder());
    vm->additionalTextFieldBecomeFirstResponder.set(false);
    EXPECT_FALSE(pay->additionalTextField->isFirstResponder());
}

// ---- Typed amounts ----

TEST_F(PayScreenEntryTest, ModelWritesAreNoEditsAndTheFirstEditingEventDelivers)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    // Written by the model: shown, but no amount operation runs.
    vm->receiveAmountTextFieldText.set(QStringLiteral("150"));
    vm->discountRateTextFieldText.set(QStringLiteral("50"));
    EXPECT_EQ(pay->receiveAmountTextField->text(), QStringLiteral("150"));
    EXPECT_EQ(pay->discountRateTextField->text(), QStringLiteral("50"));
    EXPECT_EQ(vm->info->amount, dec("100"));
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("0"));

    // The cash sale's received-amount field has the keyboard: its next
    // editing event hands the text over once.
    ASSERT_TRUE(pay->receiveAmountTextField->isFirstResponder());
    leave(pay->receiveAmountTextField);
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("50"));
    vm->changeLabelText.set(QStringLiteral("marker"));
    pay->additionalTextField->becomeFirstResponder();
    pay->receiveAmountTextField->becomeFirstResponder();
    leave(pay->receiveAmountTextField);
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("marker"));

    // The whole text is selected half a second after editing began.
    pay->additionalTextField->becomeFirstResponder();
    pay->receiveAmountTextField->isSelectAllText = false;
    ASSERT_TRUE(pay->receiveAmountTextField->becomeFirstResponder());
    EXPECT_TRUE(pay->receiveAmountTextField->isSelectAllText);
    platform::Clock::advanceSeconds(0.6);
    settle();
    EXPECT_EQ(pay->receiveAmountTextField->selectedText(), QStringLiteral("150"));
    // The first key replaces the selected text.
    pay->receiveAmountTextField->insertText(QStringLiteral("2"));
    EXPECT_EQ(pay->receiveAmountTextField->text(), QStringLiteral("2"));
    EXPECT_FALSE(pay->receiveAmountTextField->isSelectAllText);
}

TEST_F(PayScreenEntryTest, TypingARateOrADiscountedTotalRecomputesTheAmounts)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->canModifyPrice = true;

    ASSERT_TRUE(pay->discountRateTextField->becomeFirstResponder());
    EXPECT_EQ(pay->discountRateTextField->inputView(), pay->singleKeyboardView.data());
    pay->discountRateTextField->insertText(QStringLiteral("8"));
    pay->discountRateTextField->insertText(QStringLiteral("0"));
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_EQ(pay->receiveAmountTextField->text(), QStringLiteral("80"));
    EXPECT_EQ(pay->discountedAmountTextField->text(), QStringLiteral("80"));

    // The discounted total keeps what was typed; the rate follows it.
    ASSERT_TRUE(pay->discountedAmountTextField->becomeFirstResponder());
    pay->discountedAmountTextField->insertText(QStringLiteral("9"));
    pay->discountedAmountTextField->insertText(QStringLiteral("0"));
    EXPECT_EQ(pay->discountedAmountTextField->text(), QStringLiteral("90"));
    EXPECT_EQ(pay->discountRateTextField->text(), QStringLiteral("90"));
    EXPECT_EQ(vm->info->amount, dec("90"));
}

// ---- Price fields: gate and limits ----

TEST_F(PayScreenEntryTest, PriceFieldsOpenOnlyWithTheRightAndThenForTheAuthorisingCashier)
{
    store();
    product(1, "100");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    // Other fields open freely.
    EXPECT_TRUE(pay->receiveAmountTextField->becomeFirstResponder());

    // Without the right the field stays shut and the cashier is asked;
    // declining (the alert's cancel button) leaves it shut.
    EXPECT_FALSE(pay->discountRateTextField->becomeFirstResponder());
    settle();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts().first().contains(QStringLiteral("修改整单价格")));
    EXPECT_FALSE(pay->discountRateTextField->isFirstResponder());
    EXPECT_FALSE(vm->canModifyPrice);

    // Another cashier who holds the right opens it; their limits apply from then on.
    exec(QStringLiteral("insert into `cashier`(`uid`,`name`,`code`,`password`) values('502','李四','008','123')"));
    exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values('502',?,1)"),
         {QStringLiteral("1356752337446494220")});
    exec(QStringLiteral("insert into `cashier_ext`(`id`,`cashierUid`,`lowestDiscount`) values('2','502','70')"));
    prompts->answerAlert(1);
    prompts->answerCredentials(platform::Prompts::Credentials{QStringLiteral("008"), QStringLiteral("123")});
    EXPECT_FALSE(pay->discountRateTextField->becomeFirstResponder());
    settle();
    EXPECT_TRUE(vm->canModifyPrice);
    ASSERT_TRUE(vm->currCashier());
    EXPECT_EQ(vm->currCashier()->uid, 502);
    EXPECT_EQ(vm->cashierLowestDiscount, dec("70"));
    EXPECT_TRUE(pay->discountRateTextField->isFirstResponder());
    EXPECT_EQ(pay->singleKeyboardView->textField(), pay->discountRateTextField.data());
    EXPECT_EQ(pay->discountRateTextField->inputView(), pay->singleKeyboardView.data());
}

TEST_F(PayScreenEntryTest, LeavingAPriceFieldChecksTheLowestRateAndTheHighestAllowance)
{
    store();
    product(1, "100");
    limits("80", "15");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->canModifyPrice = true;
    vm->totalAmountTextFieldEnable.set(true);
    vm->info->originalAmount = dec("99.995");
    const QString lowest = QStringLiteral("收银员张三 工号:007 最低折扣为80%");
    const QString allowance = QStringLiteral("收银员张三 工号:007 最高折让价为15");

    struct Case {
        const char* name;
        VQTextField* field;
        const char* typed;
        QString refusal; // null: accepted
    };
    const Case cases[] = {
        {"rate within both", pay->discountRateTextField, "85", QString()},
        {"rate over the allowance", pay->discountRateTextField, "84", allowance},
        {"rate below the lowest", pay->discountRateTextField, "79", lowest},
        {"emptied rate counts as 0", pay->discountRateTextField, "", lowest},
        {"rate equal to the lowest, allowance 20", pay->discountRateTextField, "80", allowance},
        {"discounted total over the allowance", pay->discountedAmountTextField, "80", allowance},
        {"total equal to the original", pay->totalAmountTextField, "100", QString()},
        {"accepted rate written plainly", pay->discountRateTextField, "85.0", QString()},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.field->becomeFirstResponder()) << c.name;
        c.field->setText(QString::fromUtf8(c.typed));
        leave(c.field);
        EXPECT_EQ(vm->noCashierLowest, !c.refusal.isNull()) << c.name;
        if (!c.refusal.isNull()) {
            EXPECT_EQ(vm->noCashierLowestStr, c.refusal) << c.name;
            // Nothing shows until the confirm key.
            EXPECT_TRUE(alerts().isEmpty()) << c.name;
        }
    }
    EXPECT_EQ(pay->discountRateTextField->text(), QStringLiteral("85"));
    EXPECT_EQ(vm->info->amount, dec("85"));

    // The confirm key shows the waiting message and does not pay.
    pay->discountRateTextField->becomeFirstResponder();
    pay->discountRateTextField->setText(QStringLiteral("79"));
    leave(pay->discountRateTextField);
    pay->okOnDigitalKeyboardView();
    settle();
    EXPECT_EQ(alerts(), QStringList{lowest});
    EXPECT_FALSE(vm->isPaying);
    EXPECT_TRUE(calls.isEmpty());

    // No number: the lowest-rate message at once and the rate goes back to it.
    pay->discountRateTextField->becomeFirstResponder();
    pay->discountRateTextField->setText(QStringLiteral("八五"));
    leave(pay->discountRateTextField);
    EXPECT_EQ(alerts().last(), lowest);
    EXPECT_EQ(pay->discountRateTextField->text(), QStringLiteral("80"));
    EXPECT_EQ(vm->info->amount, dec("80"));

    // While the checkout runs nothing is checked.
    vm->isPaying = true;
    pay->discountRateTextField->becomeFirstResponder();
    pay->discountRateTextField->setText(QStringLiteral("10"));
    leave(pay->discountRateTextField);
    EXPECT_FALSE(vm->noCashierLowest);
}

TEST_F(PayScreenEntryTest, ConfirmRefusesAnUnreadableEntryWithoutTouchingTheLimit)
{
    store();
    product(1, "100");
    limits(nullptr, nullptr);
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->canModifyPrice = true;
    ASSERT_FALSE(vm->cashierLowestDiscount);
    ASSERT_TRUE(pay->discountRateTextField->becomeFirstResponder());
    pay->discountRateTextField->setText(QString());
    pay->okOnDigitalKeyboardView();
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("请输入正确的数字")});
    EXPECT_FALSE(vm->cashierLowestDiscount);
    EXPECT_EQ(vm->info->amount, dec("100"));
    EXPECT_EQ(pay->discountRateTextField->text(), QStringLiteral("100"));
    EXPECT_FALSE(vm->isPaying);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(PayScreenEntryTest, ConfirmHoldsBothLimitsWhicheverFieldHasTheFocus)
{
    store();
    product(1, "100");
    limits("80", "15");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    // A rate of 82 applied without passing the end-of-editing check.
    vm->changeAmountWithDiscountRate(QStringLiteral("82"));
    pay->receiveAmountTextField->becomeFirstResponder();
    pay->okOnDigitalKeyboardView();
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("收银员张三 工号:007 最高折让价为15")});
    EXPECT_FALSE(vm->isPaying);
    EXPECT_TRUE(calls.isEmpty());
}

// ---- Confirm key ----

TEST_F(PayScreenEntryTest, ConfirmOpensTheMarkAndRemarksPopupAsTheOptionsAndRequiredTagsSay)
{
    store();
    product(1, "50");
    exec(QStringLiteral("insert into `user_ticket_tag_group`(`uid`,`name`,`groupType`,`isRequired`) values('9','口味',0,1)"));
    exec(QStringLiteral("insert into `user_ticket_tag`(`uid`,`name`,`groupUid`) values('91','微辣','9')"));
    struct Case {
        const char* remarks;
        const char* mark;
        bool tagged;
        int popup; // -1: the checkout starts at once
    };
    const Case cases[] = {
        {"1", "1", false, 0}, {"1", "0", true, 2}, {"0", "1", true, 1}, {"0", "0", true, -1}, {"0", "0", false, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.remarks) + c.mark + (c.tagged ? " tagged" : " untagged");
        setOption("vq_display_popup_remarks_on_hang_order_or_sale_setting", c.remarks);
        setOption("vq_display_popup_tablet_no_input_on_pay_setting", c.mark);
        calls.clear();
        auto engine = cart({{1, 1}});
        if (c.tagged)
            engine->order->userTicketTagUidList = QList<std::int64_t>{91};
        VQNPayController* pay = push(engine);
        pay->okOnDigitalKeyboardView();
        settle();
        EXPECT_TRUE(pay->viewModel()->isPaying) << name;
        if (c.popup < 0) {
            EXPECT_TRUE(testsupport::waitUntil([&] { return !calls.isEmpty(); })) << name;
        } else {
            VQRemarkInputController* popup = pay->inputMakrRemarksController;
            ASSERT_NE(popup, nullptr) << name;
            EXPECT_EQ(popup->inputMakrRemarksType, c.popup) << name;
            EXPECT_TRUE(calls.isEmpty()) << name;
            // Closed instead of confirmed: no checkout, and the key works again.
            popup->cancelBlock();
            settle();
            EXPECT_TRUE(calls.isEmpty()) << name;
            EXPECT_FALSE(pay->viewModel()->isPaying) << name;
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(PayScreenEntryTest, ConfirmShowsABrokenLimitAndACashSaleRunsToItsCompletionOnce)
{
    store();
    product(1, "50");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->noCashierLowest = true;
    vm->noCashierLowestStr = QStringLiteral("收银员张三 工号:007 最低折扣为80%");
    pay->okOnDigitalKeyboardView();
    settle();
    EXPECT_EQ(alerts(), QStringList{vm->noCashierLowestStr});
    EXPECT_FALSE(vm->isPaying);

    vm->noCashierLowest = false;
    ASSERT_TRUE(pay->receiveAmountTextField->becomeFirstResponder());
    pay->receiveAmountTextField->insertText(QStringLiteral("100"));
    EXPECT_EQ(pay->changeLabel->text(), QStringLiteral("50"));
    pay->okOnDigitalKeyboardView();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !calls.isEmpty(); }));
    settle();
    EXPECT_EQ(calls, QStringList{QStringLiteral("complete false")});
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(PayScreenEntryTest, PrintReceiptBoxIsStored)
{
    store();
    product(1, "50");
    VQNPayController* pay = push(cart({{1, 1}}));
    for (bool on : {false, true, false}) {
        pay->didTapCheckBoxKeyboardView(on);
        EXPECT_EQ(VQOptionDao::statusForKey(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), !on), on);
    }
}

// ---- Character filter ----

TEST_F(PayScreenEntryTest, SelectedCombinedAmountIsReplacedUnlessItExceedsTheDueOnANonCashLine)
{
    store();
    product(1, "3");
    VQNPayController* pay = push(cart({{1, 1}}));
    VQNPayViewModel* vm = pay->viewModel();
    vm->didTapCheckBox(true);
    tap(*vm, Row::Card);
    settle();
    struct Case {
        int row; // the first line's method
        QString after;
    };
    for (const Case& c : {Case{Row::Card, QStringLiteral("3")}, Case{Row::Cash, QStringLiteral("5")}}) {
        vm->ticketpayments.first()->payMethodCode = c.row == Row::Cash ? 1 : 3;
        pay->firstPaymentTextField->setText(QStringLiteral("3"));
        pay->firstPaymentTextField->isSelectAllText = true;
        pay->firstPaymentTextField->insertText(QStringLiteral("5"));
        EXPECT_EQ(pay->firstPaymentTextField->text(), c.after) << c.row;
    }
    EXPECT_EQ(vm->ticketpayments.first()->amount, dec("5"));
}

} // namespace
} // namespace payscreenentry
