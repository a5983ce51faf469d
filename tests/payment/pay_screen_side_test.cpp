// What the pay screen asks of its view model: payment lines and the
// stored-value switching, the cashier's limits, the card and points amounts
// on the amount due, and the pay completion record.
#include "PayViewModelFixture.h"

#include "members/VQPrepaidCard.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/order/VQOrder.h"

namespace payscreensidetest {
namespace {

using Row = PayViewModelTest::Row;
using platform::Decimal;
using platform::ui::IndexPath;

std::shared_ptr<VQTicketPayment> line(std::int32_t code, const char* amount, const char* payMethod = "")
{
    auto made = std::make_shared<VQTicketPayment>();
    made->payMethodCode = code;
    made->amount = Decimal::fromString(QString::fromUtf8(amount));
    made->payMethod = QString::fromUtf8(payMethod);
    made->name = made->payMethod;
    return made;
}

QStringList codes(const VQNPayViewModel& vm)
{
    QStringList out;
    for (const auto& l : vm.ticketpayments)
        out << QStringLiteral("%1:%2").arg(l->payMethodCode).arg(l->amount.stringValue());
    return out;
}

// ---- Payment lines and the stored-value rows ----

TEST_F(PayViewModelTest, PaymentLinesKeepOneLinePerCode)
{
    store();
    product(1, "10");
    auto vm = open(cart({{1, 1}}));
    struct Case {
        const char* name;
        QStringList before;
        bool add;
        std::int32_t code;
        const char* amount;
        QStringList after;
    };
    const Case cases[] = {
        {"adding a present code keeps the first line", {"1:10"}, true, 1, "25", {"1:10"}},
        {"adding a new code appends", {"1:10"}, true, 13, "5", {"1:10", "13:5"}},
        {"removing by another object of the code", {"1:10", "13:5", "2:3"}, false, 13, "99", {"1:10", "2:3"}},
        {"removing an absent code changes nothing", {"1:10"}, false, 2, "10", {"1:10"}},
    };
    for (const Case& c : cases) {
        vm->ticketpayments.clear();
        for (const QString& entry : c.before) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            vm->ticketpayments << line(parts.at(0).toInt(), parts.at(1).toUtf8().constData());
        }
        if (c.add)
            vm->addTicketPayment(line(c.code, c.amount));
        else
            vm->removeTicketPayment(line(c.code, c.amount));
        EXPECT_EQ(codes(*vm), c.after) << c.name;
    }
}

// Only the built-in methods of `shown` (cash 1, stored value 2, bank card 3)
// are offered, in that order.
void offer(const QList<int>& shown)
{
    PaymentTest::exec(QStringLiteral("delete from `userfixedpaymethod`"));
    for (int code : {1, 2, 3})
        PaymentTest::exec(QStringLiteral("insert into `userfixedpaymethod` (`uid`, `code`, `name`, `showInClient`,"
                                         " `useForRecharge`, `surcharge`, `orderNum`, `enable`)"
                                         " values (?, ?, ?, ?, 1, '0', ?, 1)"),
                          {QString::number(1000 + code), code, QStringLiteral("m%1").arg(code),
                           shown.contains(code) ? 1 : 0, code});
}

TEST_F(PayViewModelTest, StoredValueRowsFollowTheOfferedList)
{
    struct Case {
        const char* name;
        QList<int> shown;
        bool only;
        std::int64_t debitRow;
        std::int64_t otherRow;
    };
    const Case cases[] = {
        {"stored value alone", {2}, true, 0, -1},
        {"stored value after cash", {1, 2}, false, 1, 0},
        {"no stored value", {1, 3}, false, -1, 0},
        {"nothing offered", {}, false, -1, -1},
    };
    product(1, "10");
    for (const Case& c : cases) {
        offer(c.shown);
        auto vm = open(cart({{1, 1}}));
        ASSERT_EQ(vm->totalVariablePayMethodList().size(), c.shown.size()) << c.name;
        bool only = !c.only;
        std::int64_t row = -2;
        vm->isOnlyDebitPayMethodWithComplete([&](bool o, std::int64_t r) {
            only = o;
            row = r;
        });
        EXPECT_EQ(only, c.only) << c.name;
        EXPECT_EQ(row, c.debitRow) << c.name;
        EXPECT_EQ(vm->getDebitIndexFromAvailablePayMethods(), c.debitRow) << c.name;
        EXPECT_EQ(vm->getFirstNoDebitIndex(), c.otherRow) << c.name;
    }
}

TEST_F(PayViewModelTest, ComingIntoViewWithAnUnpaidStoredValueLineAndNoMember)
{
    store();
    product(1, "10");
    struct Case {
        const char* name;
        const char* option; // nullptr: not stored
        bool paid;
        bool withMember;
        bool reservationFinal;
        QStringList blocks;
        QList<int> chosenAfter; // empty: unchanged
    };
    const Case cases[] = {
        {"option on switches to the first other row", "1", false, false, false, {}, {Row::Cash}},
        {"option off asks for a member", "0", false, false, false, {"member"}, {}},
        {"option missing asks for a member", nullptr, false, false, false, {"member"}, {}},
        {"a paid stored-value line triggers nothing", "1", true, false, false, {}, {}},
        {"a member on the order: nothing", "1", false, true, false, {}, {}},
        {"a reservation's final payment: nothing", "1", false, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("delete from `option` where `key`='Option_When_Debit_First_Whether_Auto_Switch_Second'"));
        ASSERT_TRUE(VQOptionDao::loadCache());
        if (c.option)
            setOption("Option_When_Debit_First_Whether_Auto_Switch_Second", c.option);
        auto engine = cart({{1, 1}});
        auto vm = open(engine);
        tap(*vm, Row::Card);
        // The stored-value line as a checkout step leaves it when the member
        // was taken away on a screen pushed over the pay screen.
        vm->ticketpayments = {line(2, "10", "储值卡")};
        vm->ticketpayments.first()->payStatus = c.paid;
        if (c.withMember)
            engine->setMember(member("100"));
        if (c.reservationFinal) {
            vm->reservationDeposit = std::make_shared<VQNReservationDeposit>();
            vm->reservationDepositOperType = 1;
        }
        const QList<int> before = chosen(*vm);
        blocks.clear();
        vm->refreshDebitPayment();
        blocks.removeAll(QStringLiteral("reload"));
        blocks.removeIf([](const QString& b) { return b.startsWith(QStringLiteral("focus")); });
        EXPECT_EQ(blocks, c.blocks) << c.name;
        EXPECT_EQ(chosen(*vm), c.chosenAfter.isEmpty() ? before : c.chosenAfter) << c.name;
    }
}

TEST_F(PayViewModelTest, EveryStoredValueOfferWithoutMemberAsksForOneWhateverTheOption)
{
    product(1, "10");
    offer({2});
    setOption("Option_When_Debit_First_Whether_Auto_Switch_Second", "1");
    auto vm = open(cart({{1, 1}}));
    vm->ticketpayments = {line(2, "10", "储值卡")};
    blocks.clear();
    vm->refreshDebitPayment();
    EXPECT_TRUE(blocks.contains(QStringLiteral("member")));
}

TEST_F(PayViewModelTest, ReservationPredicatesNeedAReservation)
{
    product(1, "10");
    auto vm = open(cart({{1, 1}}));
    for (std::int64_t type : {0, 1}) {
        vm->reservationDeposit.reset();
        vm->reservationDepositOperType = type;
        EXPECT_FALSE(vm->isReservationDepositReceiptPrepayAount());
        EXPECT_FALSE(vm->isReservationDepositReceiptFinalPayment());
        vm->reservationDeposit = std::make_shared<VQNReservationDeposit>();
        EXPECT_EQ(vm->isReservationDepositReceiptPrepayAount(), type == 0);
        EXPECT_EQ(vm->isReservationDepositReceiptFinalPayment(), type == 1);
    }
}

// ---- Cashier limits ----

TEST_F(PayViewModelTest, LimitsFromTheCashierExtension)
{
    store();
    product(1, "100");
    exec(QStringLiteral("update `cashier_ext` set `lowestDiscountPrice`='10' where `cashierUid`=?"),
         {QString::number(kCashier)});
    auto vm = open(cart({{1, 1}}));
    struct Case {
        const char* name;
        bool rate; // else a price reduction
        const char* value;
        bool allowed;
    };
    const Case cases[] = {
        {"rate at the lowest", true, "80", true},   {"rate under the lowest", true, "79.99", false},
        {"no discount", true, "100", true},         {"reduction at the limit", false, "10", true},
        {"reduction over the limit", false, "10.01", false}, {"no reduction", false, "0", true},
    };
    for (const Case& c : cases) {
        const Decimal value = dec(c.value);
        EXPECT_EQ(c.rate ? vm->canModifyDiscount(value) : vm->canModifyDiscountPrice(value), c.allowed) << c.name;
    }
}

TEST_F(PayViewModelTest, NotANumberLimitIsNoLimitAndNoRowAllowsAll)
{
    store();
    product(1, "100");
    exec(QStringLiteral("update `cashier_ext` set `lowestDiscount`='abc', `lowestDiscountPrice`='abc'"));
    auto vm = open(cart({{1, 1}}));
    EXPECT_FALSE(vm->cashierLowestDiscount.has_value());
    EXPECT_FALSE(vm->cashierLowestPriceDiscount.has_value());
    EXPECT_TRUE(vm->canModifyDiscount(dec("1")));
    EXPECT_TRUE(vm->canModifyDiscountPrice(dec("99999")));

    exec(QStringLiteral("delete from `cashier_ext`"));
    auto free = open(cart({{1, 1}}));
    EXPECT_TRUE(free->canModifyDiscount(dec("0")));
    EXPECT_TRUE(free->canModifyDiscountPrice(dec("100")));
    EXPECT_TRUE(free->canModifyPriceWithAmount(dec("1")));
}

TEST_F(PayViewModelTest, TypedTotalIsAppliedThenCheckedAgainstTheLowestRate)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    EXPECT_TRUE(vm->canModifyPriceWithAmount(dec("80")));
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_FALSE(vm->canModifyPriceWithAmount(dec("70")));
    EXPECT_EQ(vm->info->amount, dec("70"));
    EXPECT_EQ(vm->tmpOrderDiscount, dec("70"));
    // Not a number: refused and nothing applied.
    EXPECT_FALSE(vm->canModifyPriceWithAmount(Decimal::fromString(QStringLiteral("abc"))));
    EXPECT_EQ(vm->info->amount, dec("70"));
}

TEST_F(PayViewModelTest, ChangingTheCashierReplacesTheLimitsAndNoCashierRefusesAll)
{
    store();
    product(1, "100");
    exec(QStringLiteral("insert into `cashier_ext`(`id`,`cashierUid`,`lowestDiscount`,`lowestDiscountPrice`)"
                        " values('2','502','90','5')"));
    auto vm = open(cart({{1, 1}}));
    auto other = std::make_shared<VQCashier>();
    other->uid = 502;
    vm->currCashier.set(other);
    EXPECT_EQ(vm->cashierLowestDiscount, dec("90"));
    EXPECT_EQ(vm->cashierLowestPriceDiscount, dec("5"));
    EXPECT_FALSE(vm->canModifyDiscount(dec("89")));
    auto plain = std::make_shared<VQCashier>();
    plain->uid = 503;
    vm->currCashier.set(plain);
    EXPECT_FALSE(vm->cashierLowestDiscount.has_value());
    EXPECT_TRUE(vm->canModifyDiscount(dec("10")));

    vm->currCashier.set(nullptr);
    EXPECT_FALSE(vm->canModifyDiscount(dec("100")));
    EXPECT_FALSE(vm->canModifyDiscountPrice(dec("0")));
    EXPECT_FALSE(vm->canModifyPriceWithAmount(dec("100")));
    EXPECT_EQ(vm->info->amount, dec("100"));
}

// ---- Amounts off the amount due ----

TEST_F(PayViewModelTest, PrepaidCardsComeOffTheDueOnceHoweverOftenChosen)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    auto card = std::make_shared<VQPrepaidCard>();
    card->amount = dec("30");
    for (int i = 0; i < 2; ++i) {
        vm->prepaidCardList = {card};
        vm->userPrepaidCardMoney();
    }
    EXPECT_EQ(vm->info->amount, dec("70"));
    EXPECT_EQ(vm->info->prepaidCardExchange, dec("30"));
    EXPECT_EQ(vm->receiveAmountTextFieldText(), QStringLiteral("70"));
    // An empty choice gives the cards' money back.
    vm->prepaidCardList.clear();
    vm->userPrepaidCardMoney();
    EXPECT_EQ(vm->info->amount, dec("100"));
}

TEST_F(PayViewModelTest, MemberCodeOfZeroChangesNothing)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->thirdPayRequest = std::make_shared<VQThirdPayRequest>();
    vm->thirdPayRequest->amount = dec("0");
    vm->userMemberCodMoney();
    EXPECT_EQ(vm->info->memberCodeAmount, dec("0"));
    EXPECT_EQ(vm->info->amount, dec("100"));
    vm->thirdPayRequest->amount = dec("25");
    vm->userMemberCodMoney();
    vm->userMemberCodMoney();
    EXPECT_EQ(vm->info->amount, dec("75"));
}

TEST_F(PayViewModelTest, ClearingCardsKeepsTheWholeOrderDiscount)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->changeAmountWithDiscountRate(QStringLiteral("80"));
    ASSERT_EQ(vm->info->amount, dec("80"));
    auto card = std::make_shared<VQPrepaidCard>();
    card->amount = dec("30");
    vm->prepaidCardList = {card};
    vm->userPrepaidCardMoney();
    EXPECT_EQ(vm->info->amount, dec("50"));
    // What the combined-payment box does when it is checked.
    vm->clearMemberPointExchangeMoneyDatas();
    vm->clearPrepaidCardListExchangeMoneyDatas();
    vm->didTapCheckBox(true);
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_EQ(vm->discountRateTextFieldText(), QStringLiteral("80"));
}

TEST_F(PayViewModelTest, ASecondMethodKeepsTheWholeOrderRate)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->changeAmountWithDiscountRate(QStringLiteral("80"));
    vm->didTapCheckBox(true);
    tap(*vm, Row::Card);
    ASSERT_EQ(chosen(*vm), (QList<int>{Row::Cash, Row::Card}));
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_EQ(vm->firstPaymentTextFieldText(), QStringLiteral("80"));
    EXPECT_EQ(vm->discountRateTextFieldText(), QStringLiteral("80"));
    EXPECT_EQ(lines(*vm), (QStringList{QStringLiteral("现金=80"), QStringLiteral("银联卡=0")}));
}

TEST_F(PayViewModelTest, PointsToMoneyComeOffAndCancelGivesThemBack)
{
    store();
    product(1, "100");
    auto engine = cart({{1, 1}});
    engine->setMember(member("0", "500"));
    auto vm = open(engine);
    vm->okUsePointExchangeMoneyWithPoint(dec("200"), dec("20"));
    EXPECT_FALSE(vm->pointExchangeMoneyBgViewHidden());
    EXPECT_TRUE(vm->usePointButtonHidden());
    EXPECT_EQ(vm->pointExchangeMoney(), QStringLiteral("￥20"));
    EXPECT_EQ(vm->info->amount, dec("80"));
    EXPECT_EQ(vm->info->customerPoint, dec("200"));
    EXPECT_EQ(vm->info->customerPointExchange, dec("20"));

    // Choosing prepaid cards cancels the points first.
    auto card = std::make_shared<VQPrepaidCard>();
    card->amount = dec("30");
    vm->prepaidCardList = {card};
    vm->userPrepaidCardMoney();
    EXPECT_TRUE(vm->pointExchangeMoneyBgViewHidden());
    EXPECT_EQ(vm->pointExchangeMoney(), QStringLiteral("￥0"));
    EXPECT_EQ(vm->memberPointExchangeAmount, dec("0"));
    EXPECT_EQ(vm->info->amount, dec("70"));

    vm->okUsePointExchangeMoneyWithPoint(dec("100"), dec("10"));
    EXPECT_EQ(vm->info->amount, dec("60"));
    vm->cancelUsePointExchangeMoneyWithUsePointButtonHidden(false);
    EXPECT_EQ(vm->info->amount, dec("70"));
    EXPECT_FALSE(vm->usePointButtonHidden());
}

TEST_F(PayViewModelTest, CancellingPointsWithoutMemberChangesNothing)
{
    store();
    product(1, "100");
    auto vm = open(cart({{1, 1}}));
    vm->pointExchangeMoney.set(QStringLiteral("x"));
    vm->processPointExchangeMoneyBgViewHidden(false);
    vm->cancelUsePointExchangeMoneyWithUsePointButtonHidden(true);
    EXPECT_EQ(vm->pointExchangeMoney(), QStringLiteral("x"));
    EXPECT_FALSE(vm->pointExchangeMoneyBgViewHidden());
    EXPECT_EQ(vm->info->amount, dec("100"));
}

// ---- Pay completion ----

TEST_F(PayViewModelTest, PayCompletionIsMadeOnceFromCopiesOfTheFirstRead)
{
    store();
    product(1, "100");
    auto engine = cart({{1, 1}});
    engine->setMember(member("500"));
    auto vm = open(engine);
    int completed = 0;
    vm->payCompleteBlock = [&] { ++completed; };
    const auto first = vm->payCompleteManager();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->payCompleteInfo);
    const auto& record = *first->payCompleteInfo;
    EXPECT_EQ(record.receiptOrderType, 0);
    ASSERT_TRUE(record.payInfo && record.member && record.order);
    EXPECT_NE(record.payInfo.get(), vm->info.get());
    EXPECT_NE(record.member.get(), engine->member.get());
    EXPECT_NE(record.order.get(), engine->order.get());
    EXPECT_EQ(record.payInfo->amount, dec("100"));
    EXPECT_EQ(record.items.size(), 1);

    vm->info->amount = dec("1");
    engine->member->name = QStringLiteral("changed");
    EXPECT_EQ(vm->payCompleteManager(), first);
    EXPECT_EQ(record.payInfo->amount, dec("100"));
    EXPECT_NE(record.member->name, QStringLiteral("changed"));
    ASSERT_TRUE(record.payCompleteBlock);
    record.payCompleteBlock();
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace payscreensidetest
