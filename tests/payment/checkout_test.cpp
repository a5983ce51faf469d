// The checkout as the pay screen runs it: the pay button's checks and order
// data, the chain from the member password to the pay completion, member
// balance and credit against the stand-in cloud, online-shop orders, the
// final payment lines, the wallet, Tyro and card-terminal steps, and what a
// second press after a stop must not charge again.
#include "CheckoutFixture.h"

#include "api/VQAPISettings.h"
#include "support/cloud/PartnerPayRoutes.h"

#include "members/VQPrepaidCard.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderDao.h"
#include "payment/VQPaymentJDPosInfo.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "payment/pay/VQNThirdPartyPay.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "staff/VQGuider.h"

namespace checkouttest {
namespace {

using Row = PayViewModelTest::Row;
using Payments = VQNPayViewModel::Payments;
using Kind = TyroTerminal::Outcome::Kind;

const QString kMemberPath = QStringLiteral("pos/v1/customer/queryCustomerByUid");
const QString kCompletePath = QStringLiteral("pos/v1_02/order/complete");

QJsonObject success(const QJsonObject& data = {})
{
    return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0},
            {QStringLiteral("data"), data}};
}

std::shared_ptr<VQNThirdPartyPayResult> walletResult(std::optional<bool> paid)
{
    auto result = std::make_shared<VQNThirdPartyPayResult>();
    result->paymentId = 9001;
    result->payStatus = paid;
    return result;
}

JDPOSResponse terminalAnswer(const char* code, const char* fen = "", const char* card = "")
{
    JDPOSResponse answer;
    answer.responseCode = QString::fromUtf8(code);
    answer.amount = QString::fromUtf8(fen);
    answer.transAmount = QString::fromUtf8(fen);
    answer.cardNo = QString::fromUtf8(card);
    answer.transTime = QStringLiteral("2026-06-01 12:00:00");
    return answer;
}

// ---- Pay button ----

TEST_F(CheckoutTest, PayButtonComparesWhatIsPaidWithTheDue)
{
    store();
    product(1, "45");
    auto vm = checkout(cart({{1, 1}}));
    struct Case {
        const char* name;
        Payments lines;
        bool passes;
        const char* firstAfter;
    };
    auto settled = pay("储值卡", 2, "30");
    settled->payStatus = true;
    const Case cases[] = {
        {"paid equals the due", {pay("现金", 1, "45")}, true, "45"},
        {"one cent short", {pay("现金", 1, "44.99")}, false, "44.99"},
        {"single open stored value takes the due", {pay("储值卡", 2, "30")}, true, "45"},
        {"a settled one does not", {settled}, false, "30"},
        {"beside cash the sum counts", {pay("储值卡", 2, "30"), pay("现金", 1, "15")}, true, "30"},
    };
    for (const Case& c : cases) {
        vm->ticketpayments = c.lines;
        vm->info->amount = dec("45");
        const qsizetype before = alerts().count(QStringLiteral("收款不足"));
        EXPECT_EQ(vm->isPay(), c.passes) << c.name;
        EXPECT_EQ(alerts().count(QStringLiteral("收款不足")) - before, c.passes ? 0 : 1) << c.name;
        EXPECT_EQ(vm->ticketpayments.first()->amount, dec(c.firstAfter)) << c.name;
    }
}

TEST_F(CheckoutTest, PassProductPromotionWithoutMemberAsksForOne)
{
    store();
    product(1, "10");
    auto vm = checkout(cart({{1, 1}}));
    auto items = vm->orderManager->resItems();
    items.first()->promotionPassProductUid = 9;
    vm->orderManager->setResItems(items);

    vm->debitPaymentIsAvailable = false;
    vm->ok();
    EXPECT_TRUE(alerts().contains(QStringLiteral("次卡促销商品只限会员购买")));
    vm->debitPaymentIsAvailable = true;
    blocks.clear();
    vm->ok();
    EXPECT_EQ(blocks, QStringList{QStringLiteral("select %1").arg(Row::Debit)});
    EXPECT_FALSE(vm->isPaying);
    settle();
    EXPECT_EQ(completions, 0);
}

TEST_F(CheckoutTest, OrderDataMovesTheGuiderAndCopiesTheScreensChoices)
{
    store();
    product(1, "10");
    product(2, "20");
    auto vm = checkout(cart({{1, 1}, {2, 1}}));
    const auto order = vm->orderManager->getOrder();
    ASSERT_EQ(order->items.size(), 2);
    order->tabletNO = QStringLiteral("8");
    vm->mark.set(QString());
    order->orderRemark = QStringLiteral("old");
    auto guider = [](std::int64_t uid) {
        auto g = std::make_shared<VQGuider>();
        g->uid = uid;
        return g;
    };
    const std::pair<std::int64_t, QList<std::int64_t>> steps[] = {{5, {5}}, {6, {6}}, {0, {}}};
    for (const auto& [uid, expected] : steps) {
        vm->guider = guider(uid);
        vm->processOrderData();
        EXPECT_EQ(order->guiderUid, uid);
        // As text: Qt compares two empty lists through a null pointer.
        auto text = [](const QList<std::int64_t>& uids) {
            QStringList out;
            for (const std::int64_t u : uids)
                out << QString::number(u);
            return out.join(QLatin1Char(','));
        };
        for (const auto& item : order->items)
            EXPECT_EQ(text(item->guiderUids.value_or(QList<std::int64_t>())), text(expected)) << uid;
    }
    vm->remarks = QString();
    vm->processOrderData();
    EXPECT_EQ(order->tabletNO, QStringLiteral("8"));
    EXPECT_TRUE(order->orderRemark.isEmpty());
}

TEST_F(CheckoutTest, WalletCodeFollowsTheChosenRows)
{
    store();
    product(1, "10");
    auto vm = checkout(cart({{1, 1}}));
    vm->selectedPaymentRows = {Row::Cash, Row::Wallet};
    EXPECT_EQ(vm->getPaymethodCode(), 131);
    vm->selectedPaymentRows = {Row::Cash, Row::Card};
    EXPECT_EQ(vm->getPaymethodCode(), 11);
    vm->selectedPaymentRows = {};
    EXPECT_EQ(vm->getPaymethodCode(), 11);
    EXPECT_TRUE(alerts().contains(QStringLiteral("支付方式选择错误")));
}

// ---- The chain ----

TEST_F(CheckoutTest, CashSaleEndsSavedWithTheCompletionBlockOnTheMainThread)
{
    store();
    product(1, "12.5");
    auto vm = checkout(cart({{1, 2}}));
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(completedOnMain);
    const auto manager = vm->payCompleteManager();
    EXPECT_EQ(manager, vm->payCompleteManager());
    const auto saved = VQOrderDao::findByUid(manager->payCompleteInfo->order->uid);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->netAmount, dec("25"));
    ASSERT_EQ(vm->info->ticketpayments.size(), 1);
    EXPECT_EQ(vm->info->ticketpayments.first()->payMethodCode, 1);
}

TEST_F(CheckoutTest, MemberPasswordOncePerScreenForCashAtEveryPressForStoredValue)
{
    store();
    product(1, "10");
    setConfig(122, "1");
    auto withPassword = [] {
        auto m = member("100");
        m->jsonData.insert(QStringLiteral("password"), QStringLiteral("x"));
        return m;
    };
    auto engine = cart({{1, 1}});
    engine->setMember(withPassword());
    auto cash = checkout(engine);
    tap(*cash, Row::Cash);
    cash->ok();
    EXPECT_EQ(blocks.count(QStringLiteral("password")), 1);
    // The member confirmed once; the next press goes straight on.
    cash->isConfirmMoneyPayPassword = true;
    cash->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(blocks.count(QStringLiteral("password")), 1);

    auto option = std::make_shared<VQUserOption>(*VQAppContext::getUserOption());
    option->customerPayAuth = 1;
    VQAppContext::setUserOption(option);
    auto engine2 = cart({{1, 1}});
    engine2->setMember(withPassword());
    auto debit = checkout(engine2);
    ASSERT_EQ(chosen(*debit), QList<int>{Row::Debit});
    blocks.clear();
    debit->ok();
    debit->isPaying = false; // the screen's popup was cancelled
    debit->ok();
    EXPECT_EQ(blocks.count(QStringLiteral("password")), 2);
}

TEST_F(CheckoutTest, BankCardLinesArePaidOneAfterTheOther)
{
    store();
    product(1, "20");
    setConfig(123, "1");
    auto engine = cart({{1, 1}});
    engine->setMember(member("0"));
    auto vm = checkout(engine);
    vm->ticketpayments = {pay("银联卡", 3, "10"), pay("银联卡", 3, "10")};
    // The change-into-balance popup marks each pass through the first steps.
    int passes = 0;
    vm->popupChangeAndUnloadingBlock = [&](const platform::Decimal&) {
        ++passes;
        vm->actualPay();
    };
    vm->changeLabelText.set(QStringLiteral("5"));
    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(passes, 3);
    for (const auto& line : vm->ticketpayments)
        EXPECT_TRUE(line->payStatus);
    EXPECT_EQ(vm->info->ticketpayments.size(), 2);
}

TEST_F(CheckoutTest, StoredValueBalanceAndCredit)
{
    store();
    product(1, "400");
    auto fresh = [this](const char* money, int credit, const QJsonValue& limit) {
        QJsonObject data{{QStringLiteral("uid"), 77}, {QStringLiteral("enable"), 1},
                         {QStringLiteral("money"), QString::fromUtf8(money)}, {QStringLiteral("credit"), credit}};
        if (!limit.isUndefined())
            data.insert(QStringLiteral("creditLimit"), limit);
        cloud->routeJson(kMemberPath, success(data));
    };
    auto sale = [this](const char* balance) {
        auto engine = cart({{1, 1}});
        if (balance)
            engine->setMember(member(balance));
        auto vm = checkout(engine);
        vm->ticketpayments = {pay("储值卡", 2, "400")};
        return vm;
    };

    // A balance equal to the sum passes without the sheet.
    auto exact = sale("400");
    exact->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(sheets().isEmpty());

    auto nobody = sale(nullptr);
    nobody->ok();
    EXPECT_TRUE(alerts().contains(QStringLiteral("请进入会员中心选择为会员")));
    EXPECT_FALSE(nobody->isPaying);

    // Limit 500 on a balance of -200: 300 left, less than 400.
    fresh("-200", 1, 500);
    prompts->answerAlert(1);
    auto refused = sale("-200");
    refused->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !toasts().isEmpty(); }));
    EXPECT_EQ(toasts().last(), QStringLiteral("赊账失败：赊账总额度500.00，当前可赊账余额300.00"));
    EXPECT_EQ(sheets().last(), QStringLiteral("充值|赊账|取消"));
    EXPECT_FALSE(refused->isPaying);

    // Without the fresh member, credit is not offered at all.
    cloud->injectFault(kMemberPath, testsupport::StandinCloud::Fault::error(1, QStringLiteral("查询失败")));
    auto offline = sale("-200");
    offline->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheets().size() == 2; }, 15000));
    EXPECT_EQ(sheets().last(), QStringLiteral("充值|取消"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !offline->isPaying; }));

    // Limit 0 means no limit, and the chain still charges the wallet.
    fresh("-200", 1, 0);
    prompts->answerAlert(1);
    auto granted = sale("-200");
    granted->ticketpayments = {pay("储值卡", 2, "300"), pay("钱包", 131, "100")};
    granted->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !walletRequests.isEmpty(); }));
    EXPECT_EQ(walletRequests.first()->thirdPartyPay.totalAmount, dec("100"));
}

// ---- Online-shop orders ----

TEST_F(CheckoutTest, OnlineOrdersPaidOnlineCompleteAtOnce)
{
    store();
    product(1, "50");
    struct Case {
        const char* method;
        int code; // 0: a counter sale
    };
    const Case cases[] = {{"CUSTOMERBALANCE", 7}, {"WXPAY", 17}, {"ALIPAY", 8}, {"Cash", 0}};
    int expected = 0;
    for (const Case& c : cases) {
        auto vm = checkout(cart({{1, 1}}));
        vm->onlineOrder = std::make_shared<VQProductOrder>();
        vm->onlineOrder->orderNo = QStringLiteral("W-%1").arg(QString::fromUtf8(c.method));
        vm->onlineOrder->paymentMethod = QString::fromUtf8(c.method);
        vm->processOnlineShop();
        if (c.code == 0) {
            settle();
            EXPECT_EQ(completions, expected) << c.method;
            EXPECT_EQ(lines(*vm), QStringList{QStringLiteral("现金=50")}) << c.method;
            continue;
        }
        ASSERT_TRUE(waitForCompletion(++expected)) << c.method;
        ASSERT_EQ(vm->info->ticketpayments.size(), 1) << c.method;
        EXPECT_EQ(vm->info->ticketpayments.first()->payMethodCode, c.code) << c.method;
        EXPECT_FALSE(vm->onlineOrder) << c.method;
    }

    // A parked order paid before it reached the counter.
    auto engine = cart({{1, 1}});
    engine->payFlag = 1;
    engine->paymentInfo = QStringLiteral("微信");
    auto parked = checkout(engine);
    parked->processOnlineShop();
    ASSERT_TRUE(waitForCompletion(++expected));
    EXPECT_EQ(parked->info->ticketpayments.first()->payMethod, QStringLiteral("微信"));
}

TEST_F(CheckoutTest, CashOnlineOrderStartsOnStoredValueWhenTheBalanceCovers)
{
    store();
    product(1, "50");
    const std::pair<const char*, int> cases[] = {{"50", Row::Debit}, {"49.99", Row::Cash}};
    for (const auto& [balance, row] : cases) {
        auto engine = cart({{1, 1}});
        engine->setMember(member(balance));
        auto vm = checkout(engine);
        vm->onlineOrder = std::make_shared<VQProductOrder>();
        vm->onlineOrder->paymentMethod = QStringLiteral("cash");
        vm->processOnlineShop();
        EXPECT_EQ(chosen(*vm), QList<int>{row}) << balance;
        EXPECT_EQ(vm->ticketpayments.size(), 1) << balance;
        EXPECT_EQ(vm->ticketpayments.first()->amount, dec("50")) << balance;
    }
}

TEST_F(CheckoutTest, CashOnlineOrderIsCompletedInTheCloudFirst)
{
    store();
    product(1, "30");
    exec(QStringLiteral("insert into `product_order`(`order_id`,`order_no`,`payment_method`) values('1','W1','cash')"));
    auto stored = [] { return VQProductOrderDao::findProductOrderByOrderNo(QStringLiteral("W1")) != nullptr; };
    auto sale = [this] {
        auto vm = checkout(cart({{1, 1}}));
        vm->onlineOrder = VQProductOrderDao::findProductOrderByOrderNo(QStringLiteral("W1"));
        return vm;
    };

    cloud->injectFault(kCompletePath, testsupport::StandinCloud::Fault::drop());
    auto dropped = sale();
    dropped->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("网络异常，请稍后重试")); }, 15000));
    EXPECT_TRUE(stored());
    EXPECT_FALSE(dropped->isPaying);

    cloud->routeJson(kCompletePath, success());
    auto accepted = sale();
    accepted->ok();
    ASSERT_TRUE(waitForCompletion());
    const auto request = cloud->requests(kCompletePath).last().json();
    EXPECT_EQ(request.value(QStringLiteral("orderNo")).toString(), QStringLiteral("W1"));
    EXPECT_EQ(request.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));

    cloud->injectFault(kCompletePath, testsupport::StandinCloud::Fault::error(5001, QStringLiteral("订单已取消")));
    auto refused = sale();
    refused->ok();
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("订单已取消")); }, 15000));
    EXPECT_FALSE(stored());
    EXPECT_EQ(completions, 1);
}

// ---- Final lines ----

TEST_F(CheckoutTest, FinalLinesAddPrepaidCardsAndPartnerCards)
{
    store();
    product(1, "50");
    auto vm = checkout(cart({{1, 1}}));
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 3;
    card->amount = dec("15");
    struct Case {
        bool combined;
        const char* change;
        const char* cash;
    };
    const Case cases[] = {{false, "30", "30"}, {false, "10", "20"}, {true, "30", "20"}};
    for (const Case& c : cases) {
        vm->prepaidCardList = {card};
        vm->isMultiselect = c.combined;
        vm->ticketpayments = {pay("现金", 1, "20")};
        vm->info->change = dec(c.change);
        vm->processTicketpayments();
        QStringList out;
        for (const auto& line : vm->info->ticketpayments)
            out << QStringLiteral("%1=%2").arg(line->name, line->amount.stringValue());
        EXPECT_EQ(out, (QStringList{QStringLiteral("现金=%1").arg(QString::fromUtf8(c.cash)), QStringLiteral("预付卡=15")}))
            << c.change << c.combined;
    }

    vm->prepaidCardList.clear();
    vm->isMultiselect = false;
    vm->zqvCardCouponPayRequest = std::make_shared<VQThirdCardCouponRequest>();
    vm->zqvCardCouponPayRequest->amount = dec("17.5");
    vm->zqvCardCouponPayRequest->getRequestCardList = {{QStringLiteral("ZQV001"), QStringLiteral("1500")},
                                                       {QStringLiteral("A9"), QStringLiteral("250")}};
    vm->ticketpayments = {pay("现金", 1, "32.5")};
    vm->processTicketpayments();
    QStringList out;
    for (const auto& line : vm->info->ticketpayments)
        out << QStringLiteral("%1=%2:%3").arg(line->name, line->amount.stringValue()).arg(line->payMethodCode);
    EXPECT_EQ(out, (QStringList{QStringLiteral("现金=32.5:1"), QStringLiteral("墨川电子卡=15:-3002"),
                                QStringLiteral("墨川实体卡=2.5:-3001")}));

    // Combined payment with nothing but zero lines keeps one line of the first method.
    vm->zqvCardCouponPayRequest.reset();
    vm->isMultiselect = true;
    vm->ticketpayments = {pay("现金", 1, "0"), pay("银联卡", 3, "0")};
    vm->processTicketpayments();
    ASSERT_EQ(vm->info->ticketpayments.size(), 1);
    EXPECT_EQ(vm->info->ticketpayments.first()->payMethodCode, vm->totalVariablePayMethodList().first()->payMethodCode);
    EXPECT_EQ(vm->info->ticketpayments.first()->amount, dec("0"));
}

// ---- Outside steps and a second press ----

TEST_F(CheckoutTest, SecondPressAfterAStopChargesNothingTwice)
{
    store();
    product(1, "100");
    auto vm = checkout(cart({{1, 1}}));
    vm->ticketpayments = {pay("钱包", 131, "40"), pay("京东刷卡", -1094, "60")};
    // A partner card the partner refuses stops the chain after the terminal.
    testsupport::StandinCloud::Options options;
    options.partner = true;
    testsupport::StandinCloud partner(options);
    testsupport::PartnerPayRoutes routes(partner);
    routes.scriptCards({testsupport::PartnerPayRoutes::Outcome::failure(QStringLiteral("支付失败"))});
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_ORDER_SERVICE_URL"), partner.baseUrl());
    vm->zqvCardCouponPayRequest = std::make_shared<VQThirdCardCouponRequest>();
    vm->zqvCardCouponPayRequest->getRequestCardList = {{QStringLiteral("8801"), QStringLiteral("100")}};
    cloud->routeJson(QStringLiteral("qiguolan/consume"), success());

    // An answer that does not say "paid" settles nothing.
    vm->ok();
    ASSERT_EQ(walletRequests.size(), 1);
    vm->thirdPartyPaySuccess(walletResult(std::nullopt), walletNext);
    EXPECT_FALSE(vm->ticketpayments.first()->payStatus);
    EXPECT_FALSE(vm->isPaying);
    EXPECT_TRUE(terminal->commands.isEmpty());

    vm->ok();
    ASSERT_EQ(walletRequests.size(), 2);
    vm->thirdPartyPaySuccess(walletResult(true), walletNext);
    EXPECT_TRUE(vm->ticketpayments.first()->payStatus);
    ASSERT_EQ(terminal->commands.size(), 1);
    EXPECT_TRUE(terminal->commands.first().endsWith(QStringLiteral("&amount=6000")));
    terminal->answer(terminalAnswer("00", "6000", "6222"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("支付失败")); }));
    EXPECT_FALSE(vm->isPaying);

    vm->ok();
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(walletRequests.size(), 2);
    EXPECT_EQ(terminal->commands.size(), 1);
    EXPECT_EQ(vm->info->orderUid, 9001);
    EXPECT_EQ(routes.summary(), (QStringList{QStringLiteral("card/consume 8801"), QStringLiteral("card/consume 8801")}));
    VQAPISettings::setOverride(QStringLiteral("LEDRIX_ORDER_SERVICE_URL"), QString());
}

TEST_F(CheckoutTest, CardTerminalRequestRecordRemarkAndMergedLines)
{
    store();
    product(1, "96.5");
    auto vm = checkout(cart({{1, 1}}));
    const auto order = vm->orderManager->getOrder();
    order->uid = 1700000000123456789LL;
    order->orderRemark.clear();
    vm->ticketpayments = {pay("次卡", 4, "10"), pay("京东刷卡", -1094, "86.5")};

    vm->ok();
    ASSERT_EQ(terminal->commands.size(), 1);
    EXPECT_EQ(terminal->commands.first(),
              QStringLiteral("payment://jdpos/payment?channelId=enccard&outOrderNo=1700000000123456789&amount=8650"));
    terminal->answer(terminalAnswer("-998"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("用户取消支付")); }));
    EXPECT_FALSE(vm->ticketpayments.last()->payStatus);

    vm->ok();
    ASSERT_EQ(terminal->commands.size(), 2);
    terminal->answer(terminalAnswer("00", "8650", "6222"));
    ASSERT_TRUE(waitForCompletion());
    EXPECT_EQ(order->orderRemark, QStringLiteral("6222:86.5"));
    ASSERT_TRUE(order->ticketpaymentsJDPos);
    EXPECT_EQ(order->ticketpaymentsJDPos->size(), 1);
    // Every answer is recorded, the refusal too.
    EXPECT_EQ(strings(QStringLiteral("r"),
                      QStringLiteral("select `ticketOriginalAmount`||'/'||`ticketTransAmount`||'/'||`posReturnTransAmount`"
                                     " as r from `jd_pos_amount_record` order by `rid`")),
              (QStringList{QStringLiteral("86.5/8650/"), QStringLiteral("86.5/8650/8650")}));

    auto record = std::make_shared<VQPaymentJDPosInfo>();
    record->cardNo = QStringLiteral("6222020000001234");
    record->transAmount = QStringLiteral("86.5");
    EXPECT_EQ(VQNPayViewModel::getJDPosRemark({record}), QStringLiteral("1234:86.5"));
    auto card = pay("卡", -1045, "12");
    card->cardNo = QStringLiteral("6222020000005678");
    EXPECT_EQ(VQNPayViewModel::getCardNoAndTransAmountFromTicketPayments({card}), QStringLiteral("5678:12"));

    auto first = pay("现金", 1, "10");
    first->cardNo = QStringLiteral("x");
    const Payments merged =
        VQNPayViewModel::conbineSameTicketPaymentWithPayments({first, pay("京东刷卡", -1094, "20"), pay("现金", 1, "5")});
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged.at(0), first);
    EXPECT_EQ(first->amount, dec("15"));
    EXPECT_TRUE(first->cardNo.isEmpty());
    EXPECT_EQ(merged.at(1)->amount, dec("20"));
}

TEST_F(CheckoutTest, WithoutTerminalLineTheTerminalStepEndsAtOnce)
{
    store();
    product(1, "10");
    auto vm = checkout(cart({{1, 1}}));
    bool called = false;
    bool paid = true;
    vm->nextStepJDPOSPayTicketPaymentsWithAmount(dec("10"), [&](bool ok, const Payments& lines) {
        called = true;
        paid = ok || !lines.isEmpty();
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(terminal->commands.isEmpty());
    EXPECT_FALSE(vm->orderManager->getOrder()->ticketpaymentsJDPos);
}

TEST_F(CheckoutTest, TyroStepWaitsForTheTerminalButNeverForEver)
{
    store();
    product(1, "12");
    setOption("vq_tyro_switch", "1");
    auto vm = checkout(cart({{1, 1}}));
    ASSERT_EQ(vm->totalVariablePayMethodList().first()->payMethodCode, -205);
    auto tyro = std::make_shared<ScriptedTyro>();
    TyroTerminal::install(tyro);
    int wentOn = 0;
    auto step = [&](const char* amount) {
        vm->ticketpayments = {pay("Tyro", -205, amount)};
        vm->isPaying = true;
        vm->tyroPay([&](bool) { ++wentOn; });
    };

    step("0");
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(tyro->asked.isEmpty());

    step("12");
    EXPECT_EQ(tyro->asked, QList<platform::Decimal>{dec("12")});
    EXPECT_EQ(wentOn, 1);
    tyro->answer(Kind::Approved);
    ASSERT_TRUE(testsupport::waitUntil([&] { return wentOn == 2; }));
    EXPECT_TRUE(vm->ticketpayments.first()->payStatus);

    step("12");
    tyro->answer(Kind::Declined, QStringLiteral("卡被拒绝"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return alerts().contains(QStringLiteral("卡被拒绝")); }));
    EXPECT_FALSE(vm->isPaying);

    // No answer: the cashier is told after the time-out, and a late answer is ignored.
    step("12");
    platform::Clock::advanceSeconds(TyroTerminal::kAnswerTimeoutSeconds + 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !vm->isPaying; }));
    tyro->answer(Kind::Approved);
    settle();
    EXPECT_EQ(wentOn, 2);
    EXPECT_FALSE(vm->ticketpayments.first()->payStatus);

    TyroTerminal::install(nullptr);
    step("12");
    EXPECT_TRUE(alerts().contains(QStringLiteral("未设置Tyro终端")));
    EXPECT_EQ(wentOn, 2);
}

// ---- Stored-value ceiling, pass products, prepaid cards ----

TEST_F(CheckoutTest, StoredValueCeilingSplitsTheTotal)
{
    store();
    product(1, "100");
    struct Case {
        const char* balance;
        bool passCard;
        const char* debit;
        const char* rest;
    };
    const Case cases[] = {{"80", false, "80", "20"}, {"-10", false, "0", "100"}, {"200", true, "80", "0"}};
    for (const Case& c : cases) {
        auto engine = cart({{1, 1}});
        engine->setMember(member(c.balance));
        auto vm = checkout(engine);
        vm->isMultiselect = true;
        vm->ticketpayments = {pay("储值卡", 2, "0"), pay("现金", 1, "0")};
        if (c.passCard)
            vm->ticketpayments.prepend(pay("次卡", 4, "20"));
        vm->maxMemberPay(dec("100"));
        EXPECT_EQ(vm->firstPaymentTextFieldText(), QString::fromUtf8(c.debit)) << c.balance;
        EXPECT_EQ(vm->secondPaymentTextFieldText(), QString::fromUtf8(c.rest)) << c.balance;
        EXPECT_EQ(vm->ticketpayments.at(c.passCard ? 1 : 0)->amount, dec(c.debit)) << c.balance;
        EXPECT_EQ(vm->ticketpayments.last()->amount, dec(c.rest)) << c.balance;
    }
}

TEST_F(CheckoutTest, PassProductsAndPrepaidCardsLowerTheDue)
{
    store();
    product(1, "60");
    product(2, "40");
    auto vm = checkout(cart({{1, 1}, {2, 1}}));
    vm->orderManager->itemAtIndex(0)->customerPassProductCost = QJsonObject{{QStringLiteral("totalAmount"), 12.5}};
    vm->orderManager->itemAtIndex(1)->customerPassProductCost = QJsonObject{{QStringLiteral("totalAmount"), 7.5}};
    vm->computePassProduct();
    EXPECT_EQ(vm->passProductAmount, dec("20"));
    EXPECT_EQ(vm->passProductInfoLabelText(), QStringLiteral("次卡 : ￥20"));
    vm->orderManager->itemAtIndex(0)->customerPassProductCost = QJsonObject();
    vm->orderManager->itemAtIndex(1)->customerPassProductCost = QJsonObject();
    vm->computePassProduct();

    auto prepaidLine = pay("预付卡", 48, "0");
    OCPayMethodHelper::sharedInstance().setCurrentPayMethodList({prepaidLine});
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 3;
    card->amount = dec("30");
    auto same = std::make_shared<VQPrepaidCard>(*card);
    vm->prepaidCardPromotionWithPrepaidCards({card});
    EXPECT_EQ(vm->info->amount, dec("70"));
    vm->prepaidCardPromotionWithPrepaidCards({same});
    EXPECT_EQ(vm->info->amount, dec("70"));
    EXPECT_EQ(vm->prepaidCardList.size(), 1);
    EXPECT_TRUE(vm->hasPrepaidCard());

    // A coupon afterwards reprices the order and drops the cards; the method stays.
    vm->couponDetail();
    EXPECT_TRUE(vm->prepaidCardList.isEmpty());
    EXPECT_EQ(vm->info->amount, dec("100"));
    EXPECT_TRUE(vm->hasPrepaidCard());
    vm->removePrepaidPayMethod();
    EXPECT_FALSE(vm->hasPrepaidCard());
}

TEST_F(CheckoutTest, CouponChangeKeepsTheWholeOrderDiscountWithTwoRows)
{
    store();
    product(1, "100");
    auto vm = checkout(cart({{1, 1}}));
    vm->didTapCheckBox(true);
    tap(*vm, Row::Card);
    ASSERT_EQ(chosen(*vm).size(), 2);
    vm->changeAmountWithDiscountRate(QStringLiteral("80"));
    ASSERT_EQ(vm->info->amount, dec("80"));
    vm->couponDetail();
    EXPECT_EQ(vm->info->amount, dec("80"));
}

} // namespace
} // namespace checkouttest
