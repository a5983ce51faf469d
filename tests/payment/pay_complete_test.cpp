// The end of a paid document: received amount, finalisation, the save with
// its stock in one transaction, numbering and upload, and the after-sale
// printing decisions.
#include "PayCompleteFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "api/VQNLogManager.h"
#include "catalog/VQProductDao.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/complete/VQCashierPopupCashboxControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQValidateOnlinePayment.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQOrderNumberControl.h"
#include "support/LogGuard.h"

#include <QFile>
#include <QJsonObject>
#include <QSet>

#include <chrono>

namespace paycomplete_test {

using namespace std::chrono_literals;
using Payments = QList<std::shared_ptr<VQTicketPayment>>;
using Items = QList<std::shared_ptr<VQItem>>;

class PayCompleteRunTest : public PayCompleteTest {
public:
    // Runs the completion on this thread with the receipt switched off.
    static std::shared_ptr<VQOrder> runQuietly(VQPayCompleteInfo info)
    {
        setOption(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), QStringLiteral("0"));
        VQNPayCompleteManager manager(info);
        manager.exec();
        return manager.payCompleteInfo->order;
    }
    static std::int64_t rows(const char* table)
    {
        return strings(QStringLiteral("n"), QStringLiteral("select count(1) as n from `%1`").arg(QLatin1String(table)))
            .value(0)
            .toLongLong();
    }
};

TEST_F(PayCompleteRunTest, ReceivedAmountIsCappedAfterThePrepaidCardExchange)
{
    struct Case {
        const char* paid;
        const char* exchange;
        const char* due;
        const char* net;
    };
    const Case cases[] = {{"120", "0", "100", "100"}, {"105", "10", "100", "95"}, {"115", "10", "100", "100"},
                          {"90", "0", "100", "90"}};
    for (const Case& c : cases) {
        auto info = record({line(1, 1, "100")}, {payment("现金", 1, c.paid)}, c.due);
        info.payInfo->prepaidCardExchange = dec(c.exchange);
        const auto order = runQuietly(info);
        EXPECT_EQ(order->netAmount, dec(c.net)) << c.paid << " " << c.exchange;
        EXPECT_EQ(VQOrderDao::findByUid(order->uid)->netAmount, dec(c.net)) << c.paid << " " << c.exchange;
    }
}

TEST_F(PayCompleteRunTest, DrawerNeedsTheRightAndACashLine)
{
    const Payments cash{payment("微信", 13, "10"), payment("现金", 1, "5")};
    const Payments noCash{payment("微信", 13, "15")};
    EXPECT_FALSE(VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(cash));
    grantDrawerRight();
    EXPECT_TRUE(VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(cash));
    EXPECT_FALSE(VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(noCash));
    VQAppContext::setCashier(nullptr);
    EXPECT_FALSE(VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(cash));
}

TEST_F(PayCompleteRunTest, RecordHoldsCopiesOfWhatTheCallerKeeps)
{
    auto item = line(1, 1, "10");
    auto info = record({item}, {payment("现金", 1, "10")}, "10");
    const VQPayCompleteInfo copy = info;
    item->quantity = 5;
    info.payInfo->ticketpayments.first()->amount = dec("99");
    EXPECT_EQ(copy.items.first()->quantity, 1);
    EXPECT_NE(copy.payInfo.get(), info.payInfo.get());
}

TEST_F(PayCompleteRunTest, CompletionRunsOnItsOwnAndCallsTheBlockOnTheMainThread)
{
    product(1, "10");
    std::atomic<bool> called{false};
    std::atomic<bool> onMain{false};
    auto info = record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10");
    info.payCompleteBlock = [&] {
        onMain = platform::DispatchQueue::isMainThread();
        called = true;
    };
    setOption(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), QStringLiteral("0"));
    VQNPayCompleteManager(info).payComplete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return called.load(); }, 10000));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(stockOf(1), QStringLiteral("9.000000"));
}

// ---- Finalisation

class FinalizeTest : public PayCompleteTest {
public:
    static std::shared_ptr<VQOrder> finalize(VQNPayCompleteManager& manager)
    {
        manager.finalizeOrderWithPayInfo(*manager.payCompleteInfo->payInfo);
        return manager.payCompleteInfo->order;
    }
    static std::shared_ptr<VQMember> member(const char* balance)
    {
        auto m = std::make_shared<VQMember>();
        m->uid = 77;
        m->money = dec(balance);
        m->point = dec("0");
        return m;
    }
    static bool hasDetail(const VQItem& item, const QString& type)
    {
        for (const auto& detail : item.discountDetails) {
            if (detail->discountType == type)
                return true;
        }
        return false;
    }
};

TEST_F(FinalizeTest, ChangeComesOutOfCashOnlyWhenSeveralMethodsPaid)
{
    VQNPayCompleteManager split(record({line(1, 1, "130")}, {payment("现金", 1, "100"), payment("储值卡", 2, "50")}, "130"));
    split.payCompleteInfo->payInfo->change = dec("20");
    split.payCompleteInfo->member = member("100");
    const auto order = finalize(split);
    EXPECT_EQ((*order->ticketpayments)[0]->amount, dec("80"));
    EXPECT_EQ(order->realReceiveAmount, dec("130"));

    VQNPayCompleteManager single(record({line(1, 1, "80")}, {payment("现金", 1, "100")}, "80"));
    single.payCompleteInfo->payInfo->change = dec("20");
    EXPECT_EQ((*finalize(single)->ticketpayments)[0]->amount, dec("100"));
}

TEST_F(FinalizeTest, StoredValuePaymentSetsCreditAndBalance)
{
    struct Case {
        const char* balance;
        bool refund;
        const char* credit;
        const char* balanceAfter;
    };
    const Case cases[] = {{"30", false, "20", "-20"}, {"0", false, "50", "-50"}, {"80", false, "0", "30"},
                          {"80", true, "0", "130"}};
    for (const Case& c : cases) {
        VQNPayCompleteManager manager(record({line(1, 1, "50")}, {payment("储值卡", 2, "50")}, "50"));
        manager.payCompleteInfo->member = member(c.balance);
        manager.payCompleteInfo->payInfo->refund = c.refund;
        const auto order = finalize(manager);
        EXPECT_EQ(order->creditAmount, dec(c.credit)) << c.balance;
        EXPECT_EQ(manager.payCompleteInfo->member->money, dec(c.balanceAfter)) << c.balance << " " << c.refund;
        EXPECT_EQ(order->memberUid, 77);
    }
}

TEST_F(FinalizeTest, WholeOrderDiscountSpreadsOverLinesNotMarkedAgainstIt)
{
    // Product 2 refuses the whole-order discount.
    exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`) "
                        "values('9','priceChanging','disableEntireDiscount','1')"));
    exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values('9','2')"));
    VQNPayCompleteManager manager(record({line(1, 2, "10"), line(2, 2, "10")}, {payment("现金", 1, "38")}, "38"));
    manager.payCompleteInfo->payInfo->orderDiscount = dec("90");
    const auto order = finalize(manager);
    const VQItem& discounted = *order->items[0];
    EXPECT_EQ(discounted.discount, dec("90"));
    EXPECT_EQ(discounted.netAmount, dec("18"));
    ASSERT_EQ(discounted.discountDetails.size(), 1);
    EXPECT_EQ(discounted.discountDetails[0]->discountType, QStringLiteral("ENTIRE_DISCOUNT"));
    EXPECT_EQ(discounted.discountDetails[0]->discountRate, dec("90"));
    EXPECT_EQ(discounted.discountDetails[0]->discountAmount, dec("1"));
    const VQItem& kept = *order->items[1];
    EXPECT_EQ(kept.discount, dec("100"));
    EXPECT_EQ(kept.netAmount, dec("20"));
    EXPECT_TRUE(kept.discountDetails.isEmpty());
    EXPECT_FALSE(kept.discountTypes.contains(QStringLiteral("ENTIRE_DISCOUNT")));
}

TEST_F(FinalizeTest, LineAmountsByKindOfLine)
{
    struct Case {
        const char* name;
        const char* orderDiscount;
        const char* eShopPrice; // "" for none
        bool pointProduct;
        const char* net;
        const char* discount;
    };
    const Case cases[] = {
        {"no whole-order discount", "100", "", false, "20", "100"},
        {"web-shop price", "50", "8", false, "8", "50"},
        {"bought with points", "100", "", true, "0", "0"},
    };
    for (const Case& c : cases) {
        auto item = line(1, 2, "10");
        if (*c.eShopPrice)
            item->eShopSellPrice = dec(c.eShopPrice);
        item->isPointExchange = c.pointProduct;
        item->discountTypes = {QStringLiteral("CUSTOMER_DISCOUNT")};
        VQNPayCompleteManager manager(record({item}, {payment("现金", 1, "20")}, "20"));
        manager.payCompleteInfo->payInfo->orderDiscount = dec(c.orderDiscount);
        manager.payCompleteInfo->member = member("0");
        const VQItem& done = *finalize(manager)->items[0];
        EXPECT_EQ(done.netAmount, dec(c.net)) << c.name;
        EXPECT_EQ(done.discount, dec(c.discount)) << c.name;
        EXPECT_FALSE(done.discountTypes.contains(QStringLiteral("ENTIRE_DISCOUNT")) && !*c.eShopPrice) << c.name;
        EXPECT_EQ(done.discountTypes.contains(QStringLiteral("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT")), c.pointProduct)
            << c.name;
        EXPECT_EQ(done.discountTypes.contains(QStringLiteral("CUSTOMER_DISCOUNT")), !c.pointProduct) << c.name;
        EXPECT_EQ(hasDetail(done, QStringLiteral("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT")), c.pointProduct) << c.name;
    }
}

TEST_F(FinalizeTest, PointExchangeOrderKeepsOneStoredValuePayment)
{
    struct Case {
        Payments payments;
        QStringList left; // pay methods left
    };
    const Case cases[] = {
        {{payment("储值卡", 2, "0"), payment("储值卡", 2, "0")}, {QStringLiteral("储值卡")}},
        {{payment("储值卡", 2, "0"), payment("现金", 1, "5")}, {QStringLiteral("现金")}},
        {{payment("储值卡", 2, "0")}, {QStringLiteral("储值卡")}},
    };
    for (const Case& c : cases) {
        VQPayInfo info;
        info.ticketpayments = c.payments;
        VQNPayCompleteManager::processTicketpaymentsWithPayInfo(info, true);
        QStringList left;
        for (const auto& p : info.ticketpayments)
            left.append(p->payMethod);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(info.ticketpayments.first()->payMethodCode, c.left.first() == QStringLiteral("现金") ? 1 : 2);
    }
    // A point-exchange line makes the order one.
    auto item = line(1, 1, "10");
    item->isPointExchange = true;
    VQNPayCompleteManager manager(record({item}, {payment("储值卡", 2, "0"), payment("储值卡", 2, "0")}, "0"));
    manager.payCompleteInfo->member = member("0");
    EXPECT_EQ(finalize(manager)->ticketpayments->size(), 1);
}

TEST_F(FinalizeTest, LinesOfOneOrderGetDistinctUids)
{
    Items items;
    for (int i = 0; i < 12; ++i)
        items.append(line(1, 1, "1"));
    VQNPayCompleteManager manager(record(items, {payment("现金", 1, "12")}, "12"));
    QSet<std::int64_t> uids;
    for (const auto& item : finalize(manager)->items)
        uids.insert(item->uid);
    EXPECT_EQ(uids.size(), 12);
    EXPECT_FALSE(uids.contains(10)); // not the cart's uid
}

TEST_F(FinalizeTest, ZeroDivisorsGiveNoShareInsteadOfNaN)
{
    auto empty = line(1, 0, "10");
    VQNPayCompleteManager manager(record({empty}, {payment("现金", 1, "0")}, "0"));
    manager.payCompleteInfo->payInfo->orderDiscount = dec("90");
    manager.payCompleteInfo->payInfo->customerPointExchange = dec("5");
    manager.payCompleteInfo->payInfo->originalAmount = dec("0");
    manager.payCompleteInfo->member = member("0");
    const auto order = finalize(manager);
    for (const auto& detail : order->items[0]->discountDetails) {
        EXPECT_FALSE(detail->discountAmount.isNaN()) << detail->discountType.toStdString();
        EXPECT_FALSE(detail->discountRate.isNaN()) << detail->discountType.toStdString();
    }
    EXPECT_FALSE(order->netProfit.isNaN());
}

// ---- Save, upload and after-sale work

TEST_F(PayCompleteRunTest, SavedOrderReadsBackNumberedAndUploadedOnce)
{
    for (int uid : {1, 2, 3})
        product(uid, "50");
    auto info = record({line(1, 1, "10"), line(2, 2, "10"), line(3, 1, "20")}, {payment("现金", 1, "50")}, "50");
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 7001;
    card->amount = dec("20");
    card->balance = QStringLiteral("80");
    card->cardNumber = QStringLiteral("6222000011112222");
    info.payInfo->prepaidCardList = {card};
    const int number = VQOrderNumberControl::getOrderNumber();

    const auto order = runQuietly(info);

    const auto read = VQOrderDao::findByUid(order->uid);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sn, order->sn);
    EXPECT_EQ(read->netAmount, dec("50"));
    ASSERT_EQ(read->items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->items[i]->uid, order->items[i]->uid);
        EXPECT_EQ(read->items[i]->netAmount, order->items[i]->netAmount);
    }
    ASSERT_EQ(read->prepaidCardCostList.size(), 1);
    EXPECT_EQ(read->prepaidCardCostList[0]->amount, dec("20"));
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), number + 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return book->storedCount(order->sn) >= 1; }, 15000));
    testsupport::waitUntil([] { return false; }, 300);
    EXPECT_EQ(book->storedCount(order->sn), 1);
}

TEST_F(PayCompleteRunTest, FailedSaveWritesNothingLogsTellsTheCashierAndTheRunGoesOn)
{
    product(1, "50");
    product(2, "50");
    exec(QStringLiteral("create trigger `fail_second_line` before insert on `item` "
                        "when (select count(1) from `item` where `order_uid`=new.`order_uid`) >= 1 "
                        "begin select raise(abort, 'disk says no'); end"));
    auto info = record({line(1, 1, "10"), line(2, 1, "10")}, {payment("现金", 1, "20")}, "20", 2);
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 7001;
    card->amount = dec("5");
    card->cardNumber = QStringLiteral("6222000011112222");
    info.payInfo->prepaidCardList = {card};
    std::atomic<bool> called{false};
    info.payCompleteBlock = [&] { called = true; };
    const int number = VQOrderNumberControl::getOrderNumber();
    testsupport::ExpectedLog failure(QStringLiteral("ledrix."), QString(), true);

    setOption(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), QStringLiteral("0"));
    VQNPayCompleteManager manager(info);
    manager.payComplete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return called.load(); }, 10000));

    EXPECT_EQ(rows("order"), 0);
    EXPECT_EQ(rows("item"), 0);
    EXPECT_EQ(rows("prepaidcardcost"), 0);
    EXPECT_EQ(stockOf(1), QStringLiteral("50"));
    EXPECT_EQ(VQOrderNumberControl::getOrderNumber(), number);
    settle();
    EXPECT_TRUE(stockNotices().isEmpty());

    const auto alerts = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    const QString sn = manager.payCompleteInfo->order->sn;
    EXPECT_TRUE(alerts[0].message.contains(sn) || sn.isEmpty()) << qPrintable(alerts[0].message);
    EXPECT_TRUE(alerts[0].message.contains(QStringLiteral("20"))) << qPrintable(alerts[0].message);

    // The entry is on disk until its upload succeeds; either place shows it.
    QString entry;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            QFile file(VQNLogManager::logFilePath());
            if (file.open(QIODevice::ReadOnly))
                entry = QString::fromUtf8(file.readAll());
            for (const auto& request : cloud->requests()) {
                if (request.body.contains("DBError"))
                    entry = QString::fromUtf8(request.body);
            }
            return entry.contains(QStringLiteral("DBError"));
        },
        10000));
    EXPECT_TRUE(entry.contains(QStringLiteral("[购物卡单据]单据插入数据库失败:\n"))) << qPrintable(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("disk says no")));
    EXPECT_FALSE(entry.contains(QStringLiteral("6222000011112222")));
    EXPECT_EQ(book->tickets().size(), 0);
}

TEST_F(PayCompleteRunTest, FailedSaveLogCutsCardNumbersToTheirLastFourDigits)
{
    // Without payments the order has no upload body: the log falls back to
    // its full JSON form, prepaid-card numbers included.
    exec(QStringLiteral("create trigger `fail_lines` before insert on `item` begin select raise(abort, 'full'); end"));
    auto info = record({line(1, 1, "10")}, {}, "10", 3);
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 7001;
    card->amount = dec("10");
    card->cardNumber = QStringLiteral("6222000011112222");
    info.payInfo->prepaidCardList = {card};
    testsupport::ExpectedLog failure(QStringLiteral("ledrix."), QString(), true);
    runQuietly(info);
    QString entry;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            QFile file(VQNLogManager::logFilePath());
            if (file.open(QIODevice::ReadOnly))
                entry = QString::fromUtf8(file.readAll());
            for (const auto& request : cloud->requests()) {
                if (request.body.contains("DBError"))
                    entry = QString::fromUtf8(request.body);
            }
            return entry.contains(QStringLiteral("DBError"));
        },
        10000));
    EXPECT_TRUE(entry.contains(QStringLiteral("[次卡单据]单据插入数据库失败:\n"))) << qPrintable(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("************2222"))) << qPrintable(entry);
    EXPECT_FALSE(entry.contains(QStringLiteral("6222000011112222")));
}

TEST_F(PayCompleteRunTest, CashierLabelsExceptForRefundsFetchedOrdersAndQuietDineIn)
{
    struct Case {
        const char* name;
        std::int64_t edition;
        const char* hallFood; // nullptr: not stored
        const char* foodType;
        bool refund;
        bool fetched;
        bool labels;
    };
    const Case cases[] = {
        {"dine-in, labels off", 1, "0", "堂食", false, false, false},
        {"take-away, labels off", 1, "0", "外带", false, false, true},
        {"dine-in, option missing", 1, nullptr, "堂食", false, false, true},
        {"retail", 0, "0", "堂食", false, false, true},
        {"refund", 0, nullptr, "堂食", true, false, false},
        {"fetched", 0, nullptr, "堂食", false, true, false},
    };
    product(1, "1000");
    setOption(QStringLiteral("vq_display_point_send_type_setting"), QStringLiteral("1"));
    for (const Case& c : cases) {
        kitchenprintjournal::clear();
        VQNTradeVersionControl::setVersion(c.edition);
        if (c.hallFood)
            setOption(QStringLiteral("OPTION_HALLFOOD_PRINT"), QString::fromLatin1(c.hallFood));
        else
            removeOption(QStringLiteral("OPTION_HALLFOOD_PRINT"));
        auto info = record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10");
        info.order->foodType = QString::fromUtf8(c.foodType);
        info.payInfo->refund = c.refund;
        info.fetchFromHangOrderStatus = c.fetched;
        runQuietly(info);
        int labels = 0;
        for (const auto& entry : kitchenprintjournal::entries())
            labels += entry.job == QStringLiteral("VQPrintingTemplateHelper") ? 1 : 0;
        EXPECT_EQ(labels, c.labels ? 1 : 0) << c.name;
    }
    VQNTradeVersionControl::setVersion(0);
    VQNTradeVersionControl::waitForStoredVersion();
}

TEST_F(PayCompleteRunTest, OrderWithoutLinesIsLoggedNotSaved)
{
    testsupport::ExpectedLog lineless(QStringLiteral("ledrix.payment.complete"), QStringLiteral("without lines"), true);
    const auto order = runQuietly(record({}, {payment("现金", 1, "0")}, "0"));
    EXPECT_EQ(rows("order"), 0);
    EXPECT_FALSE(order->sn.isEmpty());
}

TEST_F(PayCompleteRunTest, KitchenSlipsFollowTheOptionAndSkipFetchedOrders)
{
    struct Case {
        const char* option; // nullptr: not stored
        bool refund;
        bool fetched;
        int slips;
    };
    const Case cases[] = {{"1", true, false, 1}, {"1", false, false, 1}, {"1", false, true, 0}, {"0", false, false, 0},
                          {nullptr, false, false, 0}};
    product(1, "1000");
    for (const Case& c : cases) {
        kitchenprintjournal::clear();
        if (c.option)
            setOption(QStringLiteral("vq_cook_house_print"), QString::fromLatin1(c.option));
        else
            removeOption(QStringLiteral("vq_cook_house_print"));
        auto info = record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10");
        info.payInfo->refund = c.refund;
        info.fetchFromHangOrderStatus = c.fetched;
        runQuietly(info);
        QList<kitchenprintjournal::Entry> slips;
        for (const auto& entry : kitchenprintjournal::entries()) {
            if (entry.job == QStringLiteral("VQKitchenPrint"))
                slips.append(entry);
        }
        ASSERT_EQ(slips.size(), c.slips) << c.refund << c.fetched;
        if (c.slips) {
            EXPECT_EQ(slips[0].cookHouseClientOrderState, c.refund ? 1 : 0);
        }
    }
}

TEST_F(PayCompleteRunTest, WalletCertificateNeedsTheOptionAWalletPaymentAndANumber)
{
    struct Case {
        const char* option; // nullptr: not stored
        int code;
        const char* externalNo;
        bool printed;
    };
    const Case cases[] = {{nullptr, 13, "W-1", true}, {"0", 13, "W-1", false}, {nullptr, 13, "", false},
                          {"1", 11, "A-1", true}, {"1", 1, "C-1", false}};
    product(1, "1000");
    for (const Case& c : cases) {
        VQThirdPartyPaymentTradeCertificatePrint::clearPrinted();
        if (c.option)
            setOption(QStringLiteral("vq_validate_online_payment_print"), QString::fromLatin1(c.option));
        else
            removeOption(QStringLiteral("vq_validate_online_payment_print"));
        auto info = record({line(1, 1, "10")}, {payment("钱包", c.code, "10")}, "10");
        info.payInfo->externalOrderNo = QString::fromLatin1(c.externalNo);
        const auto order = runQuietly(info);
        const auto printed = VQThirdPartyPaymentTradeCertificatePrint::printed();
        ASSERT_EQ(printed.size(), c.printed ? 1 : 0) << c.code << " " << c.externalNo;
        if (c.printed) {
            EXPECT_EQ(printed[0]->ticketUid, order->uid);
            EXPECT_EQ(printed[0]->paymethod, c.code);
            EXPECT_EQ(printed[0]->payAmount, dec("10"));
            EXPECT_EQ(printed[0]->externalOrderNo, QString::fromLatin1(c.externalNo));
        }
    }
}

TEST_F(PayCompleteRunTest, WithoutReceiptTheDrawerOpensAloneOnlyWithTheRight)
{
    product(1, "1000");
    runQuietly(record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10"));
    VQPrintManager::manager().waitIdleForTesting();
    VQTCPService::sharedInstance().waitIdleForTesting();
    EXPECT_FALSE(printer->waitForBytes(1, 300ms));

    grantDrawerRight();
    runQuietly(record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10"));
    ASSERT_TRUE(printer->waitForBytes(3));
    EXPECT_TRUE(printer->allBytes().contains(QByteArray("\x1b\x70", 2))) << printer->allBytes().toHex().toStdString();
}

TEST_F(PayCompleteRunTest, ReceiptPrintsAfterTheSave)
{
    product(1, "1000");
    auto info = record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10");
    VQNPayCompleteManager(info).exec();
    ASSERT_TRUE(printer->waitForBytes(20));
}

TEST_F(PayCompleteRunTest, ReceiptShowsCardBalancesAfterTheirCosts)
{
    VQPayInfo info;
    auto paid = std::make_shared<VQLocalShoppingCard>();
    paid->uid = 1;
    paid->balance = dec("100");
    auto other = std::make_shared<VQLocalShoppingCard>();
    other->uid = 2;
    other->balance = dec("40");
    info.shoppingCardList = {paid, other};
    auto cost = std::make_shared<VQShoppingCardCost>();
    cost->uid = 1;
    cost->amount = dec("30");
    const auto sale = VQNPayCompleteManager::shoppingCardsForReceipt(info, {cost}, false);
    const auto refund = VQNPayCompleteManager::shoppingCardsForReceipt(info, {cost}, true);
    EXPECT_EQ(sale[0]->balance, dec("70"));
    EXPECT_EQ(refund[0]->balance, dec("130"));
    EXPECT_EQ(sale[1]->balance, dec("40"));
    EXPECT_EQ(paid->balance, dec("100")); // the pay info's own card is left alone
}

TEST_F(PayCompleteRunTest, PassProductLinesAreRecordedAsUses)
{
    product(1, "1000");
    auto item = line(1, 2, "10");
    item->customerPassProductCost = QJsonObject{{QStringLiteral("customerPassProductUid"), 5}};
    auto info = record({line(1, 1, "10")}, {payment("现金", 1, "10")}, "10");
    info.items.append(item);
    info.payInfo->refund = true;
    runQuietly(info);
    const auto uses = VQPassProductManager::saleUses();
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses[0].quantity, -2);
}

// ---- Stock

TEST_F(PayCompleteRunTest, StockIsWrittenOncePerProductAndAnnouncedAfterTheSave)
{
    product(1, "10");
    product(2, "5");
    runQuietly(record({line(1, 1, "10"), line(1, 2, "10")}, {payment("现金", 1, "30")}, "30"));
    auto refund = record({line(2, 2, "10")}, {payment("现金", 1, "20")}, "20");
    refund.payInfo->refund = true;
    runQuietly(refund);
    EXPECT_EQ(stockOf(1), QStringLiteral("7.000000"));
    EXPECT_EQ(stockOf(2), QStringLiteral("7.000000"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return stockNotices().size() >= 2; }));
    settle();
    const auto seen = stockNotices();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].productUid, 1);
    EXPECT_EQ(seen[0].stock, dec("7"));
    EXPECT_EQ(seen[1].productUid, 2);
    EXPECT_EQ(seen[1].stock, dec("7"));
}

TEST_F(PayCompleteRunTest, CaseChangesItsEnabledContentsByTheUnitExchange)
{
    product(10, "0");   // the case
    product(11, "100"); // six per case, in a unit of two base units
    product(12, "100"); // three per case, base unit
    product(13, "100", 0); // disabled
    exec(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,`case_item_product_uid`,"
                        "`case_item_product_quantity`,`caseItemProductUnitUid`) values "
                        "('1','10','11','6','500'),('2','10','12','3','600'),('3','10','13','1','0')"));
    exec(QStringLiteral("insert into `product_unit_exchange`(`productUid`,`productUnitUid`,`exchangeQuantity`,`isBase`) "
                        "values('11','500','2',0),('12','600','4',1)"));
    runQuietly(record({line(10, 2, "50")}, {payment("现金", 1, "100")}, "100"));
    EXPECT_EQ(stockOf(11), QStringLiteral("76.000000"));
    EXPECT_EQ(stockOf(12), QStringLiteral("94.000000"));
    EXPECT_EQ(stockOf(13), QStringLiteral("100"));
    EXPECT_EQ(stockOf(10), QStringLiteral("0"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return stockNotices().size() >= 2; }));
    settle();
    const auto seen = stockNotices();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].productUid, 11);
    EXPECT_EQ(seen[0].stock, dec("76"));
    EXPECT_EQ(seen[1].productUid, 12);
}

TEST_F(PayCompleteRunTest, MixedSaleProductMovesItsItemProducts)
{
    product(20, "5");
    exec(QStringLiteral("update `product` set `attribute9`='1' where `uid`='20'"));
    product(21, "30");
    product(22, "10");
    exec(QStringLiteral("insert into `combproductitem`(`uid`,`combProductUid`,`combItemProductUid`) "
                        "values('1','20','21'),('2','20','22')"));
    runQuietly(record({line(20, 4, "10")}, {payment("现金", 1, "40")}, "40"));
    EXPECT_EQ(platform::Decimal::fromString(stockOf(21)), dec("27"));
    EXPECT_EQ(platform::Decimal::fromString(stockOf(22)), dec("9"));
    EXPECT_EQ(stockOf(20), QStringLiteral("5")); // held by its items
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const auto& notice : stockNotices()) {
            if (notice.productUid == 20)
                return notice.stock == dec("1");
        }
        return false;
    }));
}

TEST_F(PayCompleteRunTest, StockChangedMeanwhileIsKept)
{
    product(1, "10");
    auto item = line(1, 1, "10");
    auto carried = std::make_shared<VQProduct>();
    carried->uid = 1;
    carried->stock = dec("50"); // read before another till sold 40
    item->setProduct(carried);
    runQuietly(record({item}, {payment("现金", 1, "10")}, "10"));
    EXPECT_EQ(stockOf(1), QStringLiteral("9.000000"));
}

} // namespace paycomplete_test
