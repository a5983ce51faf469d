#include "ReceiptFixture.h"

#include "api/VQAPIDispatcher.h"
#include "core/options/VQUserOption.h"
#include "payment/VQPayMethodHelper.h"
#include "printing/VQNPhotoManager.h"
#include "support/LogGuard.h"
#include "support/cloud/StandinCloud.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/receipt/VQTicketPrint.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <future>
#include <optional>

namespace receipt_test {

using testsupport::hex;
using testsupport::StandinCloud;

const QString S = printmarkup::kSeparator;

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

QString render(VQOrder& order, const VQPayInfo* info, const VQTicketPrint::ShoppingCards& cards, bool patch = false)
{
    return VQTicketPrint::receiptStringFromOrder(order, info, cards, patch);
}

TEST_F(ReceiptTest, BuiltInLayoutsMatchTheirGoldens)
{
    const struct {
        int margin;
        int paper;
        const char* golden;
    } cases[] = {{0, 80, "receipt80_margin0.txt"}, {1, 80, "receipt80_margin1.txt"}, {1, 58, "receipt58.txt"}};
    const auto info = fixedPayInfo();
    for (const auto& c : cases) {
        setMargin(c.margin);
        setUserOption(c.paper, QString(), QString());
        auto order = fixedOrder();
        const QString text = render(*order, info.get(), fixedCards());
        EXPECT_EQ(text, golden(QString::fromLatin1(c.golden), text.toUtf8())) << c.golden;
    }
}

TEST_F(ReceiptTest, ItemRowsOfThe80mmLayout)
{
    setUserOption(0, QString(), QString());
    auto order = fixedOrder();
    // The product code (its last 10 characters) stands in the name column.
    const QString colaRow = QStringLiteral("Cola\n1234567890") + sp(7) + " " + sp(3) + "2 " + sp(6) + "3.5 " + sp(8) + "7\n";
    EXPECT_TRUE(render(*order, nullptr, {}).contains(colaRow));
    EXPECT_TRUE(render(*order, nullptr, {}).contains(QStringLiteral("|双人餐|汉堡\n555")));

    setOption(QStringLiteral("vq_receipt_print_barcode"), QStringLiteral("0"));
    EXPECT_TRUE(render(*order, nullptr, {}).contains(QStringLiteral("\nCola") + sp(13) + " " + sp(3) + "2 "));
}

TEST_F(ReceiptTest, TitlesFollowRefundReversalAndReprint)
{
    const struct {
        bool refund;
        bool reversed;
        bool reprint;
        const char* title; // nullptr: none
    } cases[] = {
        {true, true, true, "退货收据(反结账单据)"}, {true, false, true, "退货收据(补打单据)"},
        {true, false, false, "退货收据"},           {false, true, true, "反结账单据"},
        {false, false, true, "补打单据"},           {false, false, false, nullptr},
    };
    setUserOption(80, QString(), QString());
    for (const auto& c : cases) {
        auto order = fixedOrder();
        order->refund = c.refund;
        order->reversed = c.reversed;
        const QString text = render(*order, nullptr, {}, c.reprint);
        const QString big = S + printmarkup::kCommand + "FS '!' 8 ESC '!' 16" + S;
        const QString normal = S + printmarkup::kCommand + "FS '!' 0 ESC '!' 0" + S;
        const QString titleLine = c.title ? QString::fromUtf8(c.title) : QString();
        const auto pad = c.title ? 42 - VQPrintTextWidth(titleLine) : 0;
        const QString expected = c.title ? QString(big + sp(int(pad / 2)) + titleLine + sp(int(pad - pad / 2)) + "\n" + normal)
                                         : QString(big + normal);
        EXPECT_TRUE(text.contains(expected)) << (c.title ? c.title : "no title");
    }
}

TEST_F(ReceiptTest, DiningOrderWithoutDeskOrPlatePrintsPlateZero)
{
    VQNTradeVersionControl::setVersion(1);
    setUserOption(0, QString(), QString());
    auto order = fixedOrder();
    const QString text = render(*order, nullptr, {});
    EXPECT_TRUE(text.contains(QStringLiteral("牌号:０") + sp(21 - 7))) << text.toStdString();
    EXPECT_EQ(order->tabletNO, QStringLiteral("0"));
}

TEST_F(ReceiptTest, PaperChoiceAndTemplateChoice)
{
    const QString t58 = QStringLiteral("T58 #{单据号}");
    const QString t80 = QStringLiteral("T80 #{单据号}");
    const struct {
        int selected;
        QString template58;
        QString template80;
        const char* expect; // text only the chosen layout prints
    } cases[] = {
        {0, t58, t80, "T80 "},
        {80, t58, t80, "T80 "},
        {58, t58, t80, "T58 "},
        {58, QString(), t80, "================================\n"}, // the built-in 58 mm layout
        {80, t58, QString(), "==========================================\n"},
        {80, t58, QStringLiteral(""), "==========================================\n"},
    };
    for (const auto& c : cases) {
        setUserOption(c.selected, c.template58, c.template80);
        auto order = fixedOrder();
        const QString text = render(*order, nullptr, {});
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expect))) << c.selected << " " << c.expect;
    }
}

TEST_F(ReceiptTest, PaymentTextOfAnOrder)
{
    const auto payment = [](const char* name, int code, const char* amount) {
        auto p = std::make_shared<VQTicketPayment>();
        p->name = QString::fromUtf8(name);
        p->payMethodCode = code;
        p->amount = platform::Decimal::fromString(QString::fromLatin1(amount));
        return p;
    };
    const struct {
        std::optional<QList<std::shared_ptr<VQTicketPayment>>> payments;
        const char* firstLineType;
        const char* lastLineType;
        const char* expected;
    } cases[] = {
        {std::nullopt, "", "", "无"},
        {QList<std::shared_ptr<VQTicketPayment>>{}, "", "", "无"},
        // A tip payment carries the order's tip (2) and surcharge (3).
        {QList{payment("现金", 1, "10.50"), payment("小费卡", -205, "3")}, "", "", "现金:10.5,小费卡:8"},
        {QList{payment("现金", 1, "10")}, "CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT", "", "现金:10,积分抵现:4"},
        // Points for a product win over points for money.
        {QList{payment("现金", 1, "10")}, "CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT",
         "CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT", "现金:10,积分兑换:4"},
    };
    for (const auto& c : cases) {
        auto order = fixedOrder(); // tip 2
        order->surchargeAmount = platform::Decimal(3);
        order->pointAmountForCustomerPointRule = platform::Decimal(4);
        order->ticketpayments = c.payments;
        order->items.first()->discountTypes = QStringList{QString::fromLatin1(c.firstLineType)};
        order->items.last()->discountTypes = QStringList{QString::fromLatin1(c.lastLineType)};
        EXPECT_EQ(VQPayMethodHelper::getOrderTicketsPaymentString(*order), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST_F(ReceiptTest, EndnotesCarryTheStoreMessage)
{
    EXPECT_EQ(VQTicketPrint::endnotes(), QString());
    setOption(QStringLiteral("promotionInfo"), QString(QLatin1String("")));
    EXPECT_EQ(VQTicketPrint::endnotes(), QStringLiteral("\n\n"));
    setOption(QStringLiteral("promotionInfo"), QStringLiteral("欢迎再来"));
    EXPECT_EQ(VQTicketPrint::endnotes(), QStringLiteral("\n欢迎再来\n"));
}

TEST_F(ReceiptTest, PrintCopiesTheOrderAndReturnsBeforeAnyByte)
{
    setUserOption(0, QString(), QString());
    auto order = fixedOrder();
    printer->holdAccept();
    VQTicketPrint(order, fixedPayInfo(), fixedCards(), false, false).print();
    EXPECT_TRUE(printer->allBytes().isEmpty());
    order->items.first()->productName = QStringLiteral("Changed");
    order->items.first()->product()->name = QStringLiteral("Changed");
    order->sn = QStringLiteral("999");
    printer->releaseAccept();
    ASSERT_TRUE(printer->waitForBytes(200));
    VQPrintManager::manager().waitIdleForTesting();
    const QByteArray bytes = printed();
    EXPECT_TRUE(bytes.contains("Cola"));
    EXPECT_TRUE(bytes.contains("202612170001"));
    EXPECT_FALSE(bytes.contains("Changed"));
}

TEST_F(ReceiptTest, ListenerGetsTheGoldenBytes)
{
    setUserOption(0, QString(), QString());
    VQTicketPrint(fixedOrder(), fixedPayInfo(), fixedCards(), true, false).print();
    ASSERT_TRUE(printer->waitForBytes(200));
    const QByteArray bytes = printed();
    const QString actual = QString::fromStdString(hex(bytes));
    EXPECT_EQ(actual, golden(QStringLiteral("receipt80_margin0.hex"), actual.toUtf8()));
    // The drawer kick comes first.
    EXPECT_TRUE(bytes.startsWith(hexBytes("1B 40 1B 70 00 FF FF 1B 70 01 FF FF")));
}

TEST_F(ReceiptTest, TemplateWithoutQRMarkerLeavesTheStoredPictureAlone)
{
    setUserOption(80, QString(), QStringLiteral("#QR{https://shop.example/q}"));
    VQTicketPrint(fixedOrder(), nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(50));
    printed();
    ASSERT_FALSE(VQUserOption::directQRImage().isNull());

    printer->clear();
    setUserOption(80, QString(), QStringLiteral("no code #{单据号}"));
    VQTicketPrint(fixedOrder(), nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(20));
    printed();
    EXPECT_FALSE(VQUserOption::directQRImage().isNull());
}

// A printer image that is slow to download holds the receipt for at most
// kImageWaitSeconds.
class ReceiptImageTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        VQAPIDispatcher::resetForTesting();
        qputenv("LEDRIX_IMAGE_URL", cloud.baseUrl().toUtf8() + "storeimage");
        cloud.route(QStringLiteral("storeimage/slow.png"), [](const StandinCloud::Request&) {
            return StandinCloud::Answer{404, "late", "text/plain", 5000, {}};
        });
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `printer_image` (`uid`,`imageName`,`imagePath`,`datetime`) values (?,?,?,?)"),
                QStringLiteral("7"), QStringLiteral("图片1"), QStringLiteral("slow.png"),
                QStringLiteral("2026-12-17 03:00:00")));
        });
    }
    void TearDown() override
    {
        VQNPhotoManager::sharedInstance().resetForTesting(); // the late download ends first
        qunsetenv("LEDRIX_IMAGE_URL");
        VQAPIDispatcher::resetForTesting();
        ReceiptTest::TearDown();
    }

    StandinCloud cloud;
};

TEST_F(ReceiptImageTest, ASlowPrinterImageHoldsTheReceiptAtMostThreeSeconds)
{
    testsupport::ExpectedLog notFetched(QStringLiteral("ledrix.printing"), QStringLiteral("could not be fetched"), true);
    setUserOption(80, QString(), QStringLiteral("#IMG{图片1}\n#{单据号}\n"));
    const auto start = std::chrono::steady_clock::now();
    VQTicketPrint(fixedOrder(), nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(20, std::chrono::seconds(20)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, VQTicketPrint::kImageWaitSeconds - 0.1);
    EXPECT_LT(seconds, 4.5) << "the receipt waited for the download";
    EXPECT_TRUE(printed().contains("202612170001"));
    // The download still ends, before the test's database goes.
    std::promise<void> ended;
    VQNPhotoManager::sharedInstance().getPrinterImagesCompletionBlock(
        [&](const QImage&, const QImage&) { ended.set_value(); });
    EXPECT_EQ(ended.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

TEST_F(ReceiptTest, PartnerCardsReachThePaperThroughTheJob)
{
    VQNTradeVersionControl::setVersion(5); // bakery
    setUserOption(80, QString(), QStringLiteral("伙伴#{颜色尺码}\n"));
    auto order = fixedOrder();
    order->isZQVCardConpon = true;
    order->requestList = QVariantList{QVariantMap{{QStringLiteral("cardType"), QStringLiteral("实体卡")},
                                                  {QStringLiteral("ctno"), QStringLiteral("8888777766665555")},
                                                  {QStringLiteral("cmoney"), QStringLiteral("1250")},
                                                  {QStringLiteral("allbalance"), QStringLiteral("10000")}}};
    VQTicketPrint(order, nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(20));
    EXPECT_TRUE(printed().contains(printmarkup::encodeGB18030(QStringLiteral("卡号:****5555"))));
}

} // namespace receipt_test
