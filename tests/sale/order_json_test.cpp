#include "CartLineFixture.h"

#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "payment/VQTicketPayment.h"
#include "sale/order/VQOrder.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using platform::Decimal;

class OrderJsonTest : public CartLineTest {
public:
    static QDateTime at(const char* text) { return VQOrder::dateFromText(QString::fromLatin1(text)); }
};

TEST_F(OrderJsonTest, AlwaysKeysAndStoredDineIn)
{
    VQOrder order;
    order.number = QStringLiteral("0012");
    order.tabletNO = QStringLiteral("");
    order.payment = QStringLiteral("现金");
    order.datetime = at("2026-12-17 08:30:00");
    order.taxFeeRate = Decimal(0);
    const QJsonObject json = order.toJsonData();
    QStringList keys = json.keys();
    const QStringList conditional = {QStringLiteral("deductAmount"), QStringLiteral("discount"),
                                     QStringLiteral("memberAmount"), QStringLiteral("memberPoint"),
                                     QStringLiteral("pointAmountForCustomerPointRule"), QStringLiteral("extraCharge"),
                                     QStringLiteral("extraChargeRate"), QStringLiteral("creditAmount")};
    for (const QString& key : conditional)
        keys.removeAll(key); // set to 0 by a new order
    EXPECT_EQ(keys.size(), 22) << qPrintable(keys.join(QLatin1Char(',')));
    for (const char* absent : {"member", "cashierUid", "memberUid", "taxFeeRate", "sn", "userTicketTagUidList",
                               "isNetOrderPayOnline", "shippingFee"})
        EXPECT_FALSE(json.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(json.value(QStringLiteral("items")), QJsonValue(QJsonArray()));
    EXPECT_EQ(json.value(QStringLiteral("datetime")).toString(), QStringLiteral("2026-12-17 08:30:00"));
    EXPECT_EQ(json.value(QStringLiteral("foodType")).toString(), QStringLiteral("堂食"));
    EXPECT_EQ(order.foodType, QStringLiteral("堂食")); // stored in the order too
    EXPECT_EQ(json.value(QStringLiteral("memberPoint")), QJsonValue(0));
}

TEST_F(OrderJsonTest, EmptyObjectGivesTheDefaults)
{
    const auto order = VQOrder::fromJsonData(QJsonObject{{QStringLiteral("isNetOrderPayOnline"), true},
                                                         {QStringLiteral("handover"), false}});
    EXPECT_EQ(order->sn, QString(QLatin1String("")));
    EXPECT_EQ(order->payment, QString(QLatin1String("")));
    EXPECT_EQ(order->number, QStringLiteral("0"));
    EXPECT_EQ(order->tabletNO, QStringLiteral("0"));
    EXPECT_EQ(order->discount, Decimal(100));
    EXPECT_EQ(order->memberPoint, Decimal(0)); // a missing point amount is no points
    EXPECT_EQ(order->ticketDeliveryTypeId, 0);
    EXPECT_EQ(order->foodType, QStringLiteral("堂食"));
    EXPECT_TRUE(order->items.isEmpty());
    EXPECT_EQ(order->member, nullptr);
    EXPECT_TRUE(order->isNetOrderPayOnline);
    EXPECT_FALSE(order->handover);
    EXPECT_EQ(VQOrder::fromJsonData({{QStringLiteral("member"), QStringLiteral("{}")}})->member, nullptr);
}

TEST_F(OrderJsonTest, RoundTripKeepsWhatTheFormCarries)
{
    VQOrder order;
    order.uid = 9007199254740993;
    order.sn = QStringLiteral("SN1");
    order.datetime = at("2026-12-17 08:30:00");
    order.netAmount = Decimal::fromString(QStringLiteral("36.5"));
    order.refund = true;
    order.orderRemark = QStringLiteral("少辣");
    order.shippingFee = Decimal(5);
    order.taxFeeRate = Decimal::fromString(QStringLiteral("1.2"));
    order.userTicketTagUidList = QList<std::int64_t>{3, 4};
    order.deskNO = QStringLiteral("A1");      // not carried
    order.guiderUid = 8;                      // not carried
    order.memberPoint = Decimal(12);
    auto line = std::make_shared<VQItem>();
    line->uid = 5;
    line->productUid = 99; // not in the catalogue: the written values stand
    line->productName = QStringLiteral("拿铁");
    line->quantity = 1;
    line->productSellingPrice = Decimal(15);
    line->discount = Decimal(100);
    order.items = {line};
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = 6;
    card->amount = Decimal(10);
    order.prepaidCardCostList = {card};
    auto payment = std::make_shared<VQTicketPayment>();
    payment->amount = Decimal(26);
    order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{payment};
    order.member = VQMember::initWithJsonData({{QStringLiteral("uid"), 77},
                                               {QStringLiteral("number"), QStringLiteral("M77")},
                                               {QStringLiteral("password"), QStringLiteral("secret")}});

    const QJsonObject json = order.toJsonData();
    EXPECT_FALSE(json.value(QStringLiteral("member")).toObject().contains(QStringLiteral("password")));
    EXPECT_EQ(json.value(QStringLiteral("ticketpayments")).toArray().size(), 1);
    // Through text, as it travels and is stored.
    const auto read = VQOrder::fromJsonData(QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
    EXPECT_EQ(read->uid, 9007199254740993);
    EXPECT_EQ(read->sn, QStringLiteral("SN1"));
    EXPECT_EQ(read->datetime, order.datetime);
    EXPECT_EQ(read->netAmount, Decimal::fromString(QStringLiteral("36.5")));
    EXPECT_TRUE(read->refund);
    EXPECT_EQ(read->orderRemark, QStringLiteral("少辣"));
    EXPECT_EQ(read->shippingFee, Decimal(5));
    EXPECT_EQ(read->taxFeeRate, Decimal::fromString(QStringLiteral("1.2")));
    EXPECT_EQ(read->memberPoint, Decimal(12));
    EXPECT_EQ(read->userTicketTagUidList, (QList<std::int64_t>{3, 4}));
    ASSERT_EQ(read->items.size(), 1);
    EXPECT_EQ(read->items.first()->productName, QStringLiteral("拿铁"));
    EXPECT_EQ(read->items.first()->productSellingPrice, Decimal(15));
    ASSERT_EQ(read->prepaidCardCostList.size(), 1);
    EXPECT_EQ(read->prepaidCardCostList.first()->amount, Decimal(10));
    ASSERT_NE(read->member, nullptr);
    EXPECT_EQ(read->member->uid, 77);
    // Lost: payment lists and the fields the form does not carry.
    EXPECT_FALSE(read->ticketpayments.has_value());
    EXPECT_TRUE(read->deskNO.isEmpty());
    EXPECT_EQ(read->guiderUid, 0);
}

TEST_F(OrderJsonTest, LoggedFormKeepsNoPersonalDataOfTheMember)
{
    VQOrder order;
    order.member = VQMember::initWithJsonData({{QStringLiteral("uid"), 77},
                                               {QStringLiteral("number"), QStringLiteral("M77")},
                                               {QStringLiteral("tel"), QStringLiteral("13800000000")},
                                               {QStringLiteral("address"), QStringLiteral("人民路1号")},
                                               {QStringLiteral("email"), QStringLiteral("a@b.c")},
                                               {QStringLiteral("birthday"), QStringLiteral("1990-01-01")},
                                               {QStringLiteral("money"), 500}});
    const QString logged = QString::fromUtf8(QJsonDocument(order.toLogJsonData()).toJson());
    for (const char* secret : {"13800000000", "人民路1号", "a@b.c", "1990-01-01", "500"})
        EXPECT_FALSE(logged.contains(QString::fromUtf8(secret))) << secret;
    EXPECT_TRUE(logged.contains(QStringLiteral("M77")));
    // The full form stays available to callers.
    EXPECT_TRUE(QJsonDocument(order.toJsonData()).toJson().contains("13800000000"));
}

} // namespace
