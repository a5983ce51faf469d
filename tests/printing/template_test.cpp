#include "ReceiptFixture.h"

#include "printing/PrintMarkup.h"
#include "printing/receipt/VQTicketPrint.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

namespace template_test {

const QString S = printmarkup::kSeparator;

const QString kTemplate = QStringLiteral("[[#{店名}]]\n"
                                         "收银员:#{收银员姓名}\n"
                                         "单号:#{流水号}\n"
                                         "会员:#{会员姓名}\n"
                                         "手机:#{模糊手机号}\n"
                                         "欠款:#{本单欠款}\n"
                                         "人数:#{就餐人数}\n"
                                         "导购:#{导购员}\n"
                                         "#item\n"
                                         "#{商品名称}   #{数量}#{小计}\n"
                                         "#{备注}\n"
                                         "#item\n"
                                         "件数:#{件数}\n"
                                         "附加费率:#{附加费率}\n"
                                         "实收:#{实收}\n"
                                         "#QR{https://shop.example/q}");

class TemplateTest : public ReceiptTest {
protected:
    void SetUp() override
    {
        ReceiptTest::SetUp();
        setOption(QStringLiteral("promotionInfo"), QStringLiteral("欢迎再来"));
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(
                QStringLiteral("insert into `guider` (`uid`,`name`,`jobNumber`,`enabled`) values (?,?,?,1)"),
                QVariantList{5, QStringLiteral("小张"), QStringLiteral("G5")}));
        });
    }

    static std::shared_ptr<VQOrder> templateOrder()
    {
        auto order = fixedOrder();
        order->extraChargeRate = platform::Decimal(5);
        order->creditAmount = platform::Decimal::fromString(QStringLiteral("12.5"));
        return order;
    }

    static std::shared_ptr<VQPayInfo> couponInfo()
    {
        auto info = std::make_shared<VQPayInfo>();
        info->addNewPromotionCouponDictList = {QJsonObject{
            {QStringLiteral("code"), QStringLiteral("C123")},
            {QStringLiteral("couponTemplate"), QStringLiteral("满100减10#{优惠券条码}券码#{优惠券码}至#{过期日期}")},
            {QStringLiteral("endDate"), QStringLiteral("2027-01-31")}}};
        return info;
    }

    static QString fill(const QString& templateText, VQOrder& order, const VQPayInfo* info, bool is58 = false)
    {
        return VQTicketPrint::processCloudReceiptPrinterTemplateFromTemplateStr(templateText, order, info, {}, is58,
                                                                                false);
    }
};

TEST_F(TemplateTest, FilledWithMemberAndPayInfo)
{
    auto order = templateOrder();
    const QString text = fill(kTemplate, *order, couponInfo().get());
    EXPECT_EQ(text, golden(QStringLiteral("template_member.txt"), text.toUtf8()));
    EXPECT_TRUE(text.contains(QStringLiteral("会员:李雷") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("手机:138****5678\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("欠款:12.5\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("人数:无") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("件数:3件") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("附加费率:5%") + S));
    EXPECT_TRUE(text.contains(QStringLiteral("导购:无") + S));
    // The tip follows the amount received on a line of its own.
    EXPECT_TRUE(text.contains(QStringLiteral("实收:33.5\n小费:2") + QString(36, QLatin1Char(' ')) + "\n" + S + S));
    // Only "#QR{" is the QR segment: the address and "}" print after it.
    EXPECT_TRUE(text.contains(QStringLiteral("VQ@QRBB@VQhttps://shop.example/q") + S + "https://shop.example/q}"));
    // The issued coupon: text, barcode segment, code and end date.
    EXPECT_TRUE(text.contains(QStringLiteral("\n满100减10\n") + S + "VQ@BB@VQC123" + S + "券码C123" + S + "至2027-01-31"
                              + S + "\n" + S + "\n" + S));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n欢迎再来\n")));
    EXPECT_EQ(order->foodType, QStringLiteral("无"));
}

TEST_F(TemplateTest, FilledWithoutMemberOrPayInfo)
{
    auto order = templateOrder();
    order->member.reset();
    order->refund = true;
    const QString text = fill(kTemplate, *order, nullptr);
    EXPECT_EQ(text, golden(QStringLiteral("template_plain.txt"), text.toUtf8()));
    EXPECT_TRUE(text.contains(QStringLiteral("会员:手机:-\n欠款:-\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n欢迎再来\n") + S + "\n" + S));
}

TEST_F(TemplateTest, ItemBlockLinesCombosRemarksAndGuiders)
{
    auto order = templateOrder();
    auto plain = line(QStringLiteral("A"), QStringLiteral("1"), 1, "12345.67", "12345.67");
    auto comboFirst = line(QStringLiteral("B"), QStringLiteral("2"), 1, "5", "5", 9);
    comboFirst->package = std::make_shared<VQItemPackage>();
    comboFirst->package->qty = 2;
    auto comboSecond = line(QStringLiteral("C"), QStringLiteral("3"), 1, "6", "6", 9);
    auto last = line(QStringLiteral("D"), QStringLiteral("4"), 1, "5", "5");
    last->remark = QString(46, QLatin1Char('r')); // "备注: " and 46 letters: 50 characters
    last->guiderUids = QList<std::int64_t>{5};
    order->items = {plain, comboFirst, comboSecond, last};
    order->guiderUid = 5;

    const QString block = QStringLiteral("导购:#{导购员}\n#item\n#{商品名称}   #{单价}#{导购员}\n#{备注}\n#item\n尾#{导购员}");
    const QString text = fill(block, *order, nullptr);
    const QString separator = QStringLiteral("- - - - - - - - - - - - - - - -\n");
    // Lines without a combo group stand together, ahead of the combo that
    // first appears after them.
    const QString expectedItems =
        "A" + QString(12, QLatin1Char(' ')) + " 12345." + S + "无" + S + "\n" // first 6 columns
        + "D" + QString(12, QLatin1Char(' ')) + " 5     " + S + "小张" + S + "\n"
        + "备注: " + QString(38, QLatin1Char('r')) + "\n" + QString(8, QLatin1Char('r')) + "\n" // 42 and 8
        + separator + "* 双人餐 (套餐价:88) x 2\n" + " B" + QString(11, QLatin1Char(' ')) + " 5     " + S + "无" + S
        + "\n" + " C" + QString(11, QLatin1Char(' ')) + " 6     " + S + "无" + S + "\n"; // no second header
    EXPECT_TRUE(text.contains(expectedItems)) << text.toStdString();
    // Only the order guider in front of the block is filled.
    EXPECT_TRUE(text.contains(QStringLiteral("导购:小张") + S + "\n" + expectedItems + "尾#{导购员}"));
}

TEST_F(TemplateTest, ProductInfoPlaceholderTakesTheBuiltInItemLines)
{
    const struct {
        bool is58;
        QString colaRow;
    } cases[] = {
        {false, "Cola\n1234567890" + QString(8, QLatin1Char(' ')) + QString(6, QLatin1Char(' ')) + "3.5 " + "   2 "
                    + QString(8, QLatin1Char(' ')) + "7\n"},
        {true, QStringLiteral("Cola\n1234567890    3.5   2        7\n")},
    };
    for (const auto& c : cases) {
        auto order = templateOrder();
        const QString text = fill(QStringLiteral("#{商品信息}\n#item\n#{商品名称}\n#item\n"), *order, nullptr, c.is58);
        EXPECT_TRUE(text.contains(c.colaRow)) << c.is58 << text.toStdString();
        // "#{商品信息}" wins: the item markers print as written.
        EXPECT_TRUE(text.contains(QStringLiteral("#item\n#{商品名称}\n#item"))) << c.is58;
    }
}

TEST_F(TemplateTest, LoneItemMarkerPrintsNoLines)
{
    auto order = templateOrder();
    const QString text = fill(QStringLiteral("头\n#item\n#{商品名称}\n尾"), *order, nullptr);
    EXPECT_TRUE(text.contains(QStringLiteral("头\n\n#{商品名称}\n尾")));
}

TEST_F(TemplateTest, ValuesCannotInjectMarkupOrPlaceholders)
{
    auto order = templateOrder();
    order->member->name = QStringLiteral("#{会员电话}");
    order->items.first()->remark = QStringLiteral("VQ&&&VQ@@@VQVQ&&&VQ");
    order->items.first()->productName = QStringLiteral("#item[[汉堡]]");
    order->items.first()->product()->name = order->items.first()->productName;
    setUserOption(80, QString(),
                  QStringLiteral("会员:#{会员姓名}\n电话:#{会员电话}\n#item\n#{商品名称}\n#{备注}\n#item\n"));
    VQTicketPrint(order, nullptr, {}, false, false).print();
    ASSERT_TRUE(printer->waitForBytes(50));
    const QByteArray bytes = printed();
    const QByteArray gb = [](const char* text) { return printmarkup::encodeGB18030(QString::fromUtf8(text)); }("会员:会员电话}");
    EXPECT_TRUE(bytes.contains(gb));
    EXPECT_TRUE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("电话:13812345678"))));
    EXPECT_FALSE(bytes.contains(QByteArray::fromHex("1B70"))) << "a value opened the drawer";
    EXPECT_TRUE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("备注: @@@VQ"))));
    EXPECT_TRUE(bytes.contains(printmarkup::encodeGB18030(QStringLiteral("汉堡 "))));
}

TEST_F(TemplateTest, PrepaidAndPartnerCardNumbersAreMasked)
{
    VQNTradeVersionControl::setVersion(5); // bakery
    auto order = templateOrder();
    auto prepaid = std::make_shared<VQPrepaidCard>();
    prepaid->cardNumber = QStringLiteral("6222000011112222");
    prepaid->amount = platform::Decimal(30);
    prepaid->balance = QStringLiteral("100");
    auto shortCard = std::make_shared<VQPrepaidCard>();
    shortCard->cardNumber = QStringLiteral("12");
    shortCard->amount = platform::Decimal(1);
    shortCard->balance = QStringLiteral("1");
    order->prepaidCardCostList = {prepaid, shortCard};
    order->isZQVCardConpon = true;
    order->requestList = QVariantList{QVariantMap{{QStringLiteral("cardType"), QStringLiteral("实体卡")},
                                                  {QStringLiteral("ctno"), QStringLiteral("8888777766665555")},
                                                  {QStringLiteral("cmoney"), QStringLiteral("1250")},
                                                  {QStringLiteral("allbalance"), QStringLiteral("10000")}}};
    const QString text = fill(QStringLiteral("卡:#{预付卡卡号}|#{预付卡消费}|#{预付卡余额}\n伙伴#{颜色尺码}"), *order, nullptr);
    EXPECT_TRUE(text.contains(QStringLiteral("卡:****2222/****") + S + "|30/1" + S + "|70/0" + S));
    EXPECT_TRUE(text.contains(QStringLiteral("伙伴\n卡号:****5555\n消费:12.5   余额:100\n \n") + S));
    EXPECT_FALSE(text.contains(QStringLiteral("88887777")));
}

} // namespace template_test
