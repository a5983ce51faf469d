// The pay screen's view model driven as the screen drives it: set-up from the
// order, choosing pay methods, combined payment, amounts and change, and the
// whole-order discount, over the real order and promotion engines.
#include "PayViewModelFixture.h"

#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCard.h"
#include "members/VQShoppingCardCost.h"
#include "orders/VQProductOrder.h"
#include "reservations/VQNReservationDeposit.h"

#include <QColor>

#include <functional>

namespace payviewmodeltest {
namespace {

using Row = PayViewModelTest::Row;

TEST_F(PayViewModelTest, SetUpPreselectsStoredValueOnlyWhenTheBalanceCoversTheDue)
{
    store();
    product(1, "86.5");
    struct Case {
        const char* name;
        const char* balance; // none: no member
        bool refund;
        int row;
    };
    const Case cases[] = {
        {"balance equals the due", "86.5", false, Row::Debit},
        {"one cent short", "86.49", false, Row::Cash},
        {"short but a refund", "0", true, Row::Debit},
        {"no member", nullptr, false, Row::Cash},
    };
    for (const Case& c : cases) {
        auto engine = cart({{1, 1}});
        if (c.balance)
            engine->setMember(member(c.balance));
        auto vm = open(engine, c.refund);
        EXPECT_EQ(chosen(*vm), QList<int>{c.row}) << c.name;
        EXPECT_EQ(vm->info->amount, dec("86.5")) << c.name;
        EXPECT_EQ(vm->info->pay, dec("86.5")) << c.name;
        EXPECT_EQ(vm->info->change, dec("0")) << c.name;
        ASSERT_EQ(vm->ticketpayments.size(), 1) << c.name;
        EXPECT_EQ(vm->ticketpayments.first()->amount, dec("86.5")) << c.name;
    }
}

TEST_F(PayViewModelTest, TyroLeadsTheListOutsideRefunds)
{
    store();
    product(1, "10");
    setOption("vq_tyro_switch", "1");
    auto sale = open(cart({{1, 1}}));
    EXPECT_EQ(sale->totalVariablePayMethodList().first()->payMethodCode, -205);
    EXPECT_EQ(chosen(*sale), QList<int>{0});
    EXPECT_EQ(sale->singlePaymentLabelText(), QStringLiteral("Tyro"));
    auto refund = open(cart({{1, 1}}), true);
    EXPECT_EQ(refund->totalVariablePayMethodList().first()->payMethodCode, 1);
}

TEST_F(PayViewModelTest, ReducedScreensHideTheFourButtonsAndKeepOneMethod)
{
    store();
    product(1, "10");
    product(2, "10", true);
    struct Case {
        const char* name;
        std::function<void(VQNPayViewModel&)> prepare;
        QString title;
        bool reduced;
        bool combined;
    };
    const auto deposit = [](std::int64_t type) {
        return [type](VQNPayViewModel& vm) {
            vm.reservationDeposit = std::make_shared<VQNReservationDeposit>();
            vm.reservationDeposit->prepayAount = QStringLiteral("5");
            vm.reservationDepositOperType = type;
        };
    };
    const Case cases[] = {
        {"counter sale", [](VQNPayViewModel&) {}, QStringLiteral("收款"), false, true},
        {"deposit taken", deposit(0), QStringLiteral("收定金"), true, false},
        {"final payment", deposit(1), QStringLiteral("收尾款"), false, true},
    };
    for (const Case& c : cases) {
        auto vm = std::make_unique<VQNPayViewModel>();
        vm->orderManager = cart({{1, 1}});
        c.prepare(*vm);
        vm->initViewModel();
        vm->initData();
        EXPECT_EQ(vm->topViewLeftTitle(), c.title) << c.name;
        EXPECT_EQ(vm->couponButtonHidden(), c.reduced) << c.name;
        EXPECT_EQ(vm->discountButtonHidden(), c.reduced) << c.name;
        EXPECT_EQ(vm->prepaidCardButtonHidden(), c.reduced) << c.name;
        EXPECT_TRUE(vm->usePointButtonHidden()) << c.name;
        EXPECT_EQ(vm->isOpenMultiselect(), c.combined) << c.name;
    }
    // The deposit itself is what is due.
    auto vm = std::make_unique<VQNPayViewModel>();
    vm->orderManager = cart({{1, 1}});
    deposit(0)(*vm);
    vm->initViewModel();
    vm->initData();
    EXPECT_EQ(vm->info->amount, dec("5"));

    // Self-service where the customer shows a code: the same reduced screen.
    VQAppContext::setClientMode(2);
    setOption("OptionClientScanPosOnSelpHelp", "0");
    auto self = open(cart({{1, 1}}));
    EXPECT_TRUE(self->couponButtonHidden());
    EXPECT_TRUE(self->shoppingCardButtonHidden());
    EXPECT_FALSE(self->isOpenMultiselect());
}

TEST_F(PayViewModelTest, DiscountAndPointsButtonsFollowTheCartAndTheMember)
{
    store();
    product(1, "10", true);
    product(2, "10");
    auto excluded = open(cart({{1, 1}}));
    EXPECT_TRUE(excluded->fullFixPrice());
    EXPECT_TRUE(excluded->discountButtonHidden());
    EXPECT_TRUE(open(cart({}))->fullFixPrice());
    auto mixed = open(cart({{1, 1}, {2, 1}}));
    EXPECT_FALSE(mixed->fullFixPrice());
    EXPECT_FALSE(mixed->discountButtonHidden());

    exec(QStringLiteral("insert into `customerpointexchangeamount`(`userId`,`uid`,`pointExchangeAmount`,"
                        "`amountToExchange`) values(1,'1','100','1')"));
    for (const char* points : {"0", "-3"}) {
        auto engine = cart({{2, 1}});
        engine->setMember(member("0", points));
        EXPECT_TRUE(open(engine)->usePointButtonHidden()) << points;
    }
    auto engine = cart({{2, 1}});
    engine->setMember(member("0", "500"));
    EXPECT_FALSE(open(engine)->usePointButtonHidden());
}

TEST_F(PayViewModelTest, PrepaidCardsSummingToZeroHideTheExtraLine)
{
    store();
    product(1, "10");
    auto vm = open(cart({{1, 1}}));
    auto card = std::make_shared<VQPrepaidCard>();
    card->amount = dec("0");
    vm->prepaidCardList = {card};
    EXPECT_EQ(vm->prepaidCardAmount(), dec("0"));
    EXPECT_TRUE(vm->prepaidCardInfoLabelHidden());
    card->amount = dec("12.5");
    EXPECT_EQ(vm->prepaidCardAmount(), dec("12.5"));
    EXPECT_FALSE(vm->prepaidCardInfoLabelHidden());
    EXPECT_EQ(vm->prepaidCardLabelTitle(), QStringLiteral("(预付卡:￥12.5)"));
}

TEST_F(PayViewModelTest, EveryChangeOfMethodsIsHandledOnceHoweverOftenSetUpRuns)
{
    store();
    product(1, "10");
    auto vm = open(cart({{1, 1}}));
    vm->initData();
    vm->initData();
    blocks.clear();
    vm->limitPayments();
    EXPECT_EQ(blocks, QStringList{QStringLiteral("focus received")});
}

// ---- Selection ----

TEST_F(PayViewModelTest, SelectionRulesBetweenPlainWalletAndTerminalMethods)
{
    store();
    product(1, "100");
    struct Case {
        const char* name;
        bool combined;
        QList<int> taps;
        QList<int> expected;
    };
    const Case cases[] = {
        {"single: the same method again", false, {Row::Card, Row::Card}, {Row::Card}},
        {"single: another method replaces it", false, {Row::Card, Row::Voucher}, {Row::Voucher}},
        {"[A,B] + C", true, {Row::Card, Row::Voucher, Row::Cash}, {Row::Voucher, Row::Cash}},
        {"[A,B] + W", true, {Row::Card, Row::Voucher, Row::WeChat}, {Row::Voucher, Row::WeChat}},
        {"[A,W] + V", true, {Row::Card, Row::WeChat, Row::Wallet}, {Row::Card, Row::Wallet}},
        {"[A,W] + C", true, {Row::Card, Row::WeChat, Row::Voucher}, {Row::WeChat, Row::Voucher}},
        {"any + T", true, {Row::Card, Row::Voucher, Row::Terminal}, {Row::Terminal}},
        {"T + A", true, {Row::Terminal, Row::Card}, {Row::Card}},
        {"single: T + A", false, {Row::Terminal, Row::Card}, {Row::Card}},
        {"the only chosen method tapped", true, {Row::Cash}, {Row::Cash}},
        {"extra charge in combined payment", true, {Row::Card, Row::Voucher, Row::Gift}, {Row::Card, Row::Voucher}},
    };
    for (const Case& c : cases) {
        auto vm = open(cart({{1, 1}}));
        if (c.combined)
            vm->didTapCheckBox(true);
        const qsizetype alertsBefore = alerts().size();
        for (int row : c.taps)
            tap(*vm, row);
        EXPECT_EQ(chosen(*vm), c.expected) << c.name;
        for (qsizetype row = 0; row < vm->totalVariablePayMethodList().size(); ++row)
            EXPECT_EQ(vm->totalVariablePayMethodList().at(row)->isSelected, c.expected.contains(int(row)))
                << c.name << " row " << row;
        // One payment line per chosen method.
        EXPECT_EQ(vm->ticketpayments.size(), c.expected.size()) << c.name;
        const bool alerted = alerts().size() > alertsBefore;
        EXPECT_EQ(alerted, c.taps.contains(Row::Gift)) << c.name;
        if (alerted) {
            EXPECT_EQ(alerts().last(), QStringLiteral("组合支付不能有附加费的支付方式"));
        }
    }
}

TEST_F(PayViewModelTest, SingleStoredValueThenCashGivesCashTheWholeAmount)
{
    store();
    product(1, "86.5");
    auto engine = cart({{1, 1}});
    engine->setMember(member("100"));
    auto vm = open(engine);
    ASSERT_EQ(chosen(*vm), QList<int>{Row::Debit});
    blocks.clear();
    tap(*vm, Row::Cash);
    EXPECT_EQ(chosen(*vm), QList<int>{Row::Cash});
    EXPECT_EQ(lines(*vm), QStringList{QStringLiteral("现金=86.5")});
    EXPECT_TRUE(blocks.contains(QStringLiteral("reload")));
    EXPECT_TRUE(vm->receiveAmountTextFieldEnable());
    // A card alone: the received amount is the due, with no change.
    tap(*vm, Row::Card);
    EXPECT_FALSE(vm->receiveAmountTextFieldEnable());
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("0"));
    EXPECT_TRUE(blocks.contains(QStringLiteral("focus additional")));
}

TEST_F(PayViewModelTest, StoredValueWithoutMemberAsksForOneInstead)
{
    store();
    product(1, "10");
    auto vm = open(cart({{1, 1}}));
    vm->didTapCheckBox(true);
    tap(*vm, Row::Card);
    tap(*vm, Row::Voucher);
    blocks.clear();
    tap(*vm, Row::Debit);
    EXPECT_TRUE(blocks.contains(QStringLiteral("member")));
    EXPECT_EQ(chosen(*vm), QList<int>{Row::Voucher});
    EXPECT_FALSE(vm->totalVariablePayMethodList().at(Row::Debit)->isSelected);
}

// ---- Combined payment ----

TEST_F(PayViewModelTest, CombinedPaymentRowsFollowTheChosenMethods)
{
    store();
    product(1, "50");
    auto engine = cart({{1, 1}});
    engine->setMember(member("100"));
    auto vm = open(engine);
    ASSERT_TRUE(vm->isOpenMultiselect());
    vm->didTapCheckBox(true);
    EXPECT_FALSE(vm->multiplePaymentViewHidden());
    EXPECT_TRUE(vm->secondPaymentViewHidden());
    EXPECT_EQ(vm->firstPaymentLabelText(), QStringLiteral("储值卡"));
    EXPECT_EQ(vm->firstPaymentTextFieldText(), QStringLiteral("50"));
    tap(*vm, Row::Cash);
    EXPECT_FALSE(vm->secondPaymentViewHidden());
    EXPECT_EQ(vm->secondPaymentLabelText(), QStringLiteral("现金"));
    EXPECT_EQ(vm->secondPaymentTextFieldText(), QStringLiteral("0"));
    EXPECT_EQ(lines(*vm), (QStringList{QStringLiteral("储值卡=50"), QStringLiteral("现金=0")}));
    EXPECT_TRUE(blocks.contains(QStringLiteral("focus field 2")));
    // Off again: the newer method stays alone.
    vm->didTapCheckBox(false);
    EXPECT_EQ(chosen(*vm), QList<int>{Row::Cash});
    EXPECT_EQ(vm->singlePaymentLabelText(), QStringLiteral("现金"));
    EXPECT_TRUE(vm->multiplePaymentViewHidden());
}

TEST_F(PayViewModelTest, CombinedPaymentRefusedWhileAMethodWithExtraChargeIsChosen)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    tap(*vm, Row::Gift);
    EXPECT_FALSE(vm->isOpenMultiselect());
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("组合支付不能有附加费的支付方式")});
    EXPECT_EQ(vm->receiveAmountTitle(), QStringLiteral("实收(附加费:￥1.5)"));
    EXPECT_EQ(vm->info->amount, dec("101.5"));
}

TEST_F(PayViewModelTest, ManualCashStartsAtZeroOnlyForCashAlone)
{
    store();
    product(1, "20");
    setOption("vq_cash_payment_use_manual", "1");
    auto vm = open(cart({{1, 1}}));
    EXPECT_EQ(vm->receiveAmountTextFieldText(), QStringLiteral("0"));
    EXPECT_EQ(lines(*vm), QStringList{QStringLiteral("现金=0")});
    EXPECT_EQ(vm->info->pay, dec("0"));
    tap(*vm, Row::Card);
    EXPECT_EQ(vm->receiveAmountTextFieldText(), QStringLiteral("20"));
    EXPECT_EQ(vm->info->pay, dec("20"));
}

TEST_F(PayViewModelTest, PromotionsLimitedToPayMethodsFollowTheChosenLines)
{
    store();
    product(1, "100");
    promotion(1, 1, "80", "1");
    promotion(2, 1, "90", "1,4");
    auto engine = cart({{1, 1}});
    engine->setMember(member("1000"));
    auto vm = open(engine);
    // Stored value alone: neither cash rule applies.
    ASSERT_EQ(chosen(*vm), QList<int>{Row::Debit});
    EXPECT_EQ(vm->info->amount, dec("100"));
    tap(*vm, Row::Cash);
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_EQ(lines(*vm), QStringList{QStringLiteral("现金=80")});
    vm->didTapCheckBox(true);
    tap(*vm, Row::Debit);
    EXPECT_EQ(vm->info->amount, dec("100"));

    // A pass-card line beside cash: the cash-only rule drops, the cash-or-pass-card one applies.
    auto passLine = std::make_shared<VQTicketPayment>();
    passLine->payMethod = QStringLiteral("次卡");
    passLine->payMethodCode = 4;
    auto cashLine = std::make_shared<VQTicketPayment>();
    cashLine->payMethod = QStringLiteral("现金");
    cashLine->payMethodCode = 1;
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({cashLine, passLine});
    engine->refreshComputePromotion();
    EXPECT_EQ(engine->orderNetAmount(), dec("90"));

    // Leaving the screen stores an empty list: nothing is held back.
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({});
    engine->refreshComputePromotion();
    EXPECT_EQ(engine->orderNetAmount(), dec("80"));
}

// ---- Amounts and change ----

TEST_F(PayViewModelTest, ReceivedAmountGivesChangeButNeverGoesIntoTheLine)
{
    store();
    product(1, "86.5");
    auto vm = open(cart({{1, 1}}));
    struct Case {
        const char* typed;
        const char* change;
        const char* line;
    };
    const Case cases[] = {{"100", "13.5", "86.5"}, {"86.5", "0", "86.5"}, {"50", "0", "50"}, {"abc", "0", "0"}};
    for (const Case& c : cases) {
        vm->changeReceiveAmountTextField(QString::fromUtf8(c.typed));
        EXPECT_EQ(vm->changeLabelText(), QString::fromUtf8(c.change)) << c.typed;
        EXPECT_EQ(vm->info->change, dec(c.change)) << c.typed;
        EXPECT_EQ(vm->ticketpayments.first()->amount, dec(c.line)) << c.typed;
        EXPECT_EQ(vm->info->pay, dec(c.line)) << c.typed;
    }
    vm->changeReceiveAmountTextField(QStringLiteral("100"));
    EXPECT_EQ(vm->firstPaymentTextFieldText(), QStringLiteral("100"));
}

TEST_F(PayViewModelTest, CombinedFieldsShareTheTotal)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    tap(*vm, Row::Card);
    vm->didTapCheckBox(true);
    tap(*vm, Row::Cash);
    ASSERT_EQ(chosen(*vm), (QList<int>{Row::Card, Row::Cash}));
    vm->changeFirstPaymentTextFieldText(QStringLiteral("30"));
    EXPECT_EQ(lines(*vm), (QStringList{QStringLiteral("银联卡=30"), QStringLiteral("现金=70")}));
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("0"));
    vm->changeSecondPaymentTextFieldText(QStringLiteral("80"));
    EXPECT_EQ(lines(*vm), (QStringList{QStringLiteral("银联卡=30"), QStringLiteral("现金=80")}));
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("10"));
    EXPECT_EQ(vm->info->change, dec("10"));
    // A card may not take more than the due; cash may.
    EXPECT_FALSE(vm->shouldChangeOnMultiPayTextField(QStringLiteral("100.01")));
    EXPECT_TRUE(vm->shouldChangeOnMultiPayTextField(QStringLiteral("100")));

    // A pass-card line of 20: the two fields share what is left.
    auto pass = std::make_shared<VQTicketPayment>();
    pass->name = QStringLiteral("次卡");
    pass->payMethod = QStringLiteral("次卡");
    pass->payMethodCode = 4;
    pass->amount = dec("20");
    vm->ticketpayments.append(pass);
    vm->info->pay = dec("100");
    vm->changeSecondPaymentTextFieldText(QStringLiteral("30"));
    vm->changeFirstPaymentTextFieldText(QStringLiteral("50"));
    EXPECT_EQ(vm->changeLabelText(), QStringLiteral("0"));
    EXPECT_EQ(vm->ticketpayments.at(0)->amount + vm->ticketpayments.at(1)->amount, dec("80"));
}

TEST_F(PayViewModelTest, StoredValueLabelShowsWhatTheShoppingCardPays)
{
    store();
    product(1, "50");
    setConfig(174, "1");
    struct Case {
        const char* balance;
        QString label;
    };
    const Case cases[] = {{"12", QStringLiteral("购物卡:30 + 储值卡:12")}, {"-5", QStringLiteral("购物卡:30 + 储值卡:0")}};
    for (const Case& c : cases) {
        auto engine = cart({{1, 1}});
        engine->setMember(member(c.balance));
        auto vm = open(engine, true);
        auto cost = std::make_shared<VQShoppingCardCost>();
        cost->amount = dec("30");
        engine->maxShoppingCardCostList = QList<std::shared_ptr<VQShoppingCardCost>>{cost};
        engine->setCustomerShoppingCardList(QList<std::shared_ptr<VQShoppingCard>>{std::make_shared<VQShoppingCard>()});
        ASSERT_EQ(vm->ticketpayments.first()->payMethodCode, 2);
        vm->resetSinglePaymentLabelText(vm->ticketpayments.first());
        EXPECT_EQ(vm->singlePaymentLabelText(), c.label) << c.balance;
    }
}

TEST_F(PayViewModelTest, CashRoundingLeavesRefundsUnrounded)
{
    store();
    product(1, "86.5");
    VQDecimalPlaceControl::setRoundingOptionsSource([] {
        VQDecimalPlaceControl::RoundingOptions options;
        options.balanceWipeZeroJiao = true;
        return options;
    });
    auto sale = open(cart({{1, 1}}));
    EXPECT_EQ(sale->info->amount, dec("86"));
    EXPECT_EQ(sale->info->deductAmount, dec("0.5"));
    auto refund = open(cart({{1, 1}}), true);
    EXPECT_EQ(refund->info->amount, dec("86.5"));
    // Clearing the prepaid cards (as switching combined payment does) keeps
    // the rounded due.
    sale->didTapCheckBox(true);
    EXPECT_EQ(sale->info->amount, dec("86"));
    VQDecimalPlaceControl::setRoundingOptionsSource({});
}

// ---- Whole-order discount ----

TEST_F(PayViewModelTest, RateIsCutForDisplayAndAppliedWhole)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->changeAmountWithDiscountRate(QStringLiteral("85.678"));
    EXPECT_EQ(vm->discountRateTextFieldText(), QStringLiteral("85.67"));
    EXPECT_EQ(vm->tmpOrderDiscount, dec("85.678"));
    EXPECT_EQ(vm->info->amount, dec("85.678"));
    EXPECT_EQ(vm->totalAmountTextColor(), QColor(0xaa, 0xaa, 0xaa));
    EXPECT_FALSE(vm->totalAmountLineViewHidden());
    EXPECT_EQ(lines(*vm), QStringList{QStringLiteral("现金=85.678")});

    // Not a number, or outside 0 to 100: rate and amounts stay; points
    // money and chosen prepaid cards are cleared all the same.
    for (const char* typed : {"abc", "120", "-5"}) {
        vm->memberPointExchangeAmount = dec("3");
        vm->prepaidCardList = {std::make_shared<VQPrepaidCard>()};
        vm->changeAmountWithDiscountRate(QString::fromUtf8(typed));
        EXPECT_EQ(vm->memberPointExchangeAmount, dec("0")) << typed;
        EXPECT_TRUE(vm->prepaidCardList.isEmpty()) << typed;
        EXPECT_EQ(vm->tmpOrderDiscount, dec("85.678")) << typed;
        EXPECT_EQ(vm->info->amount, dec("85.678")) << typed;
    }

    vm->changeAmountWithDiscountRate(QStringLiteral("100"));
    EXPECT_EQ(vm->info->amount, dec("100"));
    EXPECT_EQ(vm->totalAmountTextColor(), QColor(Qt::black));
    EXPECT_TRUE(vm->totalAmountLineViewHidden());
}

TEST_F(PayViewModelTest, RateZeroLeavesExcludedLinesPayableAndOriginalSteady)
{
    store();
    product(1, "30");
    product(2, "20", true);
    auto vm = open(cart({{1, 1}, {2, 1}}));
    vm->changeAmountWithDiscountRate(QStringLiteral("0"));
    EXPECT_EQ(vm->info->amount, dec("20"));
    // With an extra charge in the amounts, refreshing never adds it twice.
    tap(*vm, Row::Gift);
    ASSERT_EQ(vm->info->extraCharge, dec("0.3"));
    EXPECT_EQ(vm->info->amount, dec("20.3"));
    const auto original = vm->info->originalAmount;
    for (int i = 0; i < 10; ++i)
        vm->refreshPayInfo(*vm->info, vm->tmpOrderDiscount);
    EXPECT_EQ(vm->info->originalAmount, original);
    EXPECT_EQ(vm->info->amount, dec("20.3"));
}

TEST_F(PayViewModelTest, OnlineShopFeesAreAddedAfterTheDiscount)
{
    store();
    product(1, "100");
    auto vm = std::make_unique<VQNPayViewModel>();
    vm->orderManager = cart({{1, 1}});
    vm->onlineOrder = std::make_shared<VQProductOrder>();
    vm->onlineOrder->packageFee = dec("2");
    vm->onlineOrder->shippingFee = dec("5");
    vm->initViewModel();
    vm->initData();
    vm->changeAmountWithDiscountRate(QStringLiteral("50"));
    EXPECT_EQ(vm->orderManager->orderNetAmount(), dec("57"));
}

TEST_F(PayViewModelTest, DiscountPutsTheWholeAmountOnTheFirstOfTwoMethods)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->didTapCheckBox(true);
    tap(*vm, Row::Card);
    tap(*vm, Row::Voucher);
    vm->changeFirstPaymentTextFieldText(QStringLiteral("40"));
    vm->changeAmountWithDiscountRate(QStringLiteral("90"));
    EXPECT_EQ(lines(*vm), (QStringList{QStringLiteral("银联卡=90"), QStringLiteral("代金券=0")}));
    EXPECT_EQ(vm->secondPaymentTextFieldText(), QStringLiteral("0"));
    EXPECT_EQ(vm->orderManager->extraCharge(), dec("0"));
}

TEST_F(PayViewModelTest, CashierLimitsComeFromTheSignedInCashier)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    ASSERT_EQ(vm->cashierLowestDiscount, dec("80"));
    EXPECT_TRUE(vm->canModifyDiscount(dec("80")));
    EXPECT_FALSE(vm->canModifyDiscount(dec("79.99")));
    EXPECT_FALSE(vm->canModifyPrice);
    exec(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_enable`) values(?,?,1)"),
         {QString::number(kCashier), QStringLiteral("1356752337446494220")});
    EXPECT_TRUE(open(cart({{1, 1}}))->canModifyPrice);
}

} // namespace
} // namespace payviewmodeltest
