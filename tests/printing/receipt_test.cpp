#include "ReceiptFixture.h"

#include "core/options/VQUserOption.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/receipt/VQTicketPrint.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QImage>

namespace receipt_test {

using testsupport::hex;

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

} // namespace receipt_test
