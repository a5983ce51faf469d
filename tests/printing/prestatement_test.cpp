#include "ReceiptFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQTypeDao.h"
#include "core/options/StoreOptionQRImage.h"
#include "core/options/VQUserOptionExt.h"
#include "platform/dispatch/Clock.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQPrintManager.h"
#include "printing/prestatement/VQPreStatementPrint.h"
#include "printing/receipt/VQTicketPrint.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <tuple>

namespace prestatement_test {

const QString S = printmarkup::kSeparator;

class PreStatementTest : public ReceiptTest {
protected:
    void TearDown() override
    {
        platform::Clock::setReal();
        ReceiptTest::TearDown();
    }

    // The store's extended options: pre-statement paper and both templates;
    // null texts store NULL.
    static void setPreStatementTemplates(int selected, const QString& template58, const QString& template80)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_option_ext`")));
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `user_option_ext` (`userId`,`selectedPreTicketPrinterTemplate`,"
                               "`preTicketPrinterTemplate`,`preTicketPrinterTemplate80`) values (?,?,?,?)"),
                QVariantList{1, selected, template58.isNull() ? QVariant() : QVariant(template58),
                             template80.isNull() ? QVariant() : QVariant(template80)}));
        });
    }

    static QString bill(VQOrder& order, bool reprint = false)
    {
        return VQPreStatementPrint::receiptStringFromOrder(order, nullptr, {}, reprint);
    }
};

TEST_F(PreStatementTest, BuiltInTemplateWhenTheSelectedWidthHasNone)
{
    const QString builtIn = VQPreStatementPrint::preTicketLocalTemplate();
    EXPECT_EQ(builtIn.size(), 263);
    EXPECT_EQ(builtIn.split(QStringLiteral("\r\n")).size(), 13);
    EXPECT_FALSE(builtIn.endsWith(QLatin1Char('\n')));

    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0, 5)));
    const auto order = fixedOrder();
    const QString expected = VQPreStatementPrint::processCloudReceiptPrinterTemplateFromTemplateStr(
        builtIn, *order->deepcopy(), nullptr, {}, false, false);
    EXPECT_TRUE(expected.contains(QStringLiteral("打印时间：2026-12-17 12:00:05")));
    EXPECT_TRUE(expected.contains(QStringLiteral("人数：0") + S));

    const struct {
        bool row;
        int selected;
        const char* template58;
        const char* template80;
    } cases[] = {
        {false, 0, nullptr, nullptr}, // no row at all
        {true, 80, nullptr, ""},      // empty
        {true, 80, "58 only", nullptr},
        {true, 58, nullptr, "80 only"}, // 58 selected: still laid out for 80 mm
    };
    for (const auto& c : cases) {
        if (c.row)
            setPreStatementTemplates(c.selected, c.template58 ? QString::fromUtf8(c.template58) : QString(),
                                     c.template80 ? QString::fromUtf8(c.template80) : QString());
        EXPECT_EQ(bill(*order->deepcopy()), expected) << c.selected;
    }
}

TEST_F(PreStatementTest, The58mmTemplateIsLaidOutAt32ColumnsLessHalfTheMargin)
{
    setMargin(2);
    setPreStatementTemplates(58, QStringLiteral("58:#{单号}"), QStringLiteral("80:#{单号}"));
    EXPECT_TRUE(VQPreStatementPrint::is58PrePrinter());
    auto order = fixedOrder();
    const QString text = bill(*order);
    EXPECT_TRUE(text.contains(QStringLiteral("\n") + VQPrintColumnText(QStringLiteral("预结单"), 0, 2, 31) + "\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("58:202612170001") + S));
    EXPECT_FALSE(text.contains(QStringLiteral("80:")));
}

TEST_F(PreStatementTest, PlaceholdersThatDifferFromTheReceipt)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0, 5)));
    setPreStatementTemplates(80, QString(),
                             QStringLiteral("单号#{单号}|人数#{人数}|应收#{应收}|原价#{原价}|流水#{流水号}|"
                                            "网单#{网单流水号}|时间#{时间}|打印#{打印时间}|"));
    auto order = fixedOrder();
    order->orderNO = QStringLiteral("W-77"); // an online order
    order->realReceiveAmount = platform::Decimal::zero();
    order->netAmount = platform::Decimal::fromString(QStringLiteral("25.5"));
    order->pointAmountForCustomerPointRule = platform::Decimal(2);
    const QString text = bill(*order);
    EXPECT_TRUE(text.contains(QStringLiteral("单号202612170001") + S)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("人数0") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("应收27.5")));
    EXPECT_TRUE(text.contains(QStringLiteral("流水#{流水号}|网单#{网单流水号}|")));
    EXPECT_TRUE(text.contains(QStringLiteral("时间2026-12-17 10:30:00") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("打印2026-12-17 12:00:05|")));
    EXPECT_FALSE(text.contains(QStringLiteral("W-77")));

    // Refunds, reversals and reprints are billed under the same title.
    const QString title = VQPrintColumnText(QStringLiteral("预结单"), 0, 2, 42) + "\n";
    for (const auto& [refund, reversed, reprint] : {std::tuple{true, false, false}, {false, true, false},
                                                    {false, false, true}, {true, true, true}}) {
        auto other = fixedOrder();
        other->refund = refund;
        other->reversed = reversed;
        const QString text = bill(*other, reprint);
        EXPECT_TRUE(text.contains(title));
        EXPECT_FALSE(text.contains(QStringLiteral("退货收据")) || text.contains(QStringLiteral("反结账单据"))
                     || text.contains(QStringLiteral("补打单据")));
    }
}

TEST_F(PreStatementTest, ItemLinesShowTheCategoryAndKeepTheColourPlaceholders)
{
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQTypeDao::createTableWithDB(db));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `type` (`uid`,`name`) values (?,?)"),
                                     QVariantList{QStringLiteral("31"), QStringLiteral("饮品")}));
    });
    VQNTradeVersionControl::setVersion(2); // clothing: the receipt would fill colour and size
    setPreStatementTemplates(80, QString(), QStringLiteral("#item\n#{品类}|#{颜色}|#{尺码}\n#item"));
    auto order = fixedOrder();
    order->items = {order->items.first()};
    order->items.first()->product()->typeUid = 31;
    const QString text = bill(*order);
    EXPECT_TRUE(text.contains(QStringLiteral("饮品|#{颜色}|#{尺码}"))) << text.toStdString();
}

TEST_F(PreStatementTest, ToNSSTringTakesTextsAndNumbersOnly)
{
    EXPECT_EQ(VQPreStatementPrint::toNSSTring(5), QStringLiteral("5"));
    EXPECT_EQ(VQPreStatementPrint::toNSSTring(QStringLiteral("<null>")), QStringLiteral(""));
    EXPECT_EQ(VQPreStatementPrint::toNSSTring(QDateTime(QDate(2026, 1, 1), QTime(0, 0))), QStringLiteral(""));
    EXPECT_EQ(VQPreStatementPrint::toNSSTring(QVariant()), QStringLiteral(""));
}

// The QR picture a pre-statement prints.
QByteArray qrBytes(printmarkup::DocumentKind kind)
{
    const QString segment = QStringLiteral("VQ@QRBB@VQ");
    return VQPrintManager::getDatasByPrintImageType(5, segment, segment.size(), kind);
}

TEST_F(PreStatementTest, PrintsItsOwnQRPictureAndNeverOpensTheDrawer)
{
    setUserOption(80, QString(), QStringLiteral("#QR{https://shop.example/receipt}小票#{单据号}"));
    VQTicketPrint(fixedOrder(), nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(50));
    printed();
    const QByteArray receiptQR = qrBytes(printmarkup::DocumentKind::Receipt);
    ASSERT_FALSE(receiptQR.isEmpty());

    printer->clear();
    setPreStatementTemplates(80, QString(), QStringLiteral("#QR{https://shop.example/bill}账单#{单号}|#{备注}"));
    auto order = fixedOrder();
    order->orderRemark = QStringLiteral("少辣");
    VQPreStatementPrint job(order, nullptr, {}, false, true);
    job.print();
    order->orderRemark = QStringLiteral("改了"); // after print: not on the bill
    order->sn = QStringLiteral("CHANGED");
    ASSERT_TRUE(printer->waitForBytes(50));
    const QByteArray bytes = printed();
    const QByteArray billQR = qrBytes(printmarkup::DocumentKind::PreStatement);
    ASSERT_FALSE(billQR.isEmpty());
    EXPECT_NE(billQR, receiptQR);
    EXPECT_TRUE(bytes.contains(billQR));
    EXPECT_FALSE(bytes.contains(receiptQR));
    EXPECT_TRUE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("账单202612170001"))));
    EXPECT_TRUE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("少辣"))));
    EXPECT_FALSE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("改了"))));
    EXPECT_FALSE(bytes.contains(hexBytes("1B 70 00 FF FF")));

    // A template without a QR text prints no QR picture at all.
    printer->clear();
    setPreStatementTemplates(80, QString(), QStringLiteral("账单#{单号}"));
    VQPreStatementPrint(fixedOrder(), nullptr, {}, false, true).print();
    ASSERT_TRUE(printer->waitForBytes(20));
    const QByteArray plain = printed();
    EXPECT_FALSE(plain.contains(billQR));
    EXPECT_FALSE(plain.contains(receiptQR));
}

} // namespace prestatement_test
