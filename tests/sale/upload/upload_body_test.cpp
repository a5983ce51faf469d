// The ticket body of an upload batch.
#include "UploadFixture.h"

#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQCommissionForManual.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/neighbours/VQSchemeCommission.h"
#include "members/VQPrepaidCard.h"
#include "sale/upload/VQOrderAndDictConverter.h"
#include "support/LogGuard.h"

#include <QJsonArray>

namespace {

class UploadBodyTest : public OrderTest {
public:
    void SetUp() override
    {
        OrderTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQCashierDao::createTableWithDB(db));
            ASSERT_TRUE(VQRestaurantTableDao::createTableWithDB(db));
            ASSERT_TRUE(VQRestaurantAreaDao::createTableWithDB(db));
        });
    }
    void TearDown() override
    {
        platform::UserDefaults::standard().remove(QStringLiteral("use_coupon_fee"));
        VQNTradeVersionControl::setVersion(0);
        OrderTest::TearDown();
    }
    static void couponSwitch(bool on)
    {
        platform::UserDefaults::standard().set(QStringLiteral("use_coupon_fee"),
                                               on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    static QJsonObject ticketOf(VQOrder& order) { return VQOrderAndDictConverter::sdkTicketFromOrder(order).value(); }
    static QList<double> amounts(const QJsonObject& ticket)
    {
        QList<double> result;
        for (const QJsonValue& p : ticket.value(QStringLiteral("ticketpayments")).toArray())
            result.append(p.toObject().value(QStringLiteral("amount")).toDouble());
        return result;
    }
};

TEST_F(UploadBodyTest, CouponFeeComesOffOnePaymentOnly)
{
    struct Case {
        const char* name;
        bool on;
        QList<const char*> payments;
        QList<double> sent;
        const char* total;
        double wechatFee;
    };
    const Case cases[] = {
        {"off, one payment", false, {"10"}, {10}, "10", 0},
        {"on, one payment", true, {"10"}, {8.5}, "8.5", 1.5},
        {"off, two payments", false, {"1", "9"}, {1, 9}, "10", 0},
        // The first payment cannot carry the fee: the second does, once.
        {"on, two payments", true, {"1", "9"}, {1, 7.5}, "8.5", 1.5},
    };
    for (const Case& c : cases) {
        couponSwitch(c.on);
        auto order = paidOrder(1, 1);
        order->couponFee = QStringLiteral("1.5");
        order->realReceiveAmount = dec("10");
        order->ticketpayments->clear();
        for (const char* amount : c.payments)
            order->ticketpayments->append(payment("现金", 1, amount));
        const QJsonObject ticket = ticketOf(*order);
        EXPECT_EQ(amounts(ticket), c.sent) << c.name;
        EXPECT_EQ(ticket.value(QStringLiteral("totalAmount")).toString(), QString::fromLatin1(c.total)) << c.name;
        EXPECT_EQ(ticket.value(QStringLiteral("WechatCouponFee")).toObject().value(QStringLiteral("couponFee")).toDouble(),
                  c.wechatFee)
            << c.name;
        double sum = 0;
        for (double amount : amounts(ticket))
            sum += amount;
        EXPECT_EQ(QString::number(sum), ticket.value(QStringLiteral("totalAmount")).toString()) << c.name;
        if (!c.on) {
            for (const QJsonValue& p : ticket.value(QStringLiteral("ticketpayments")).toArray())
                EXPECT_EQ(p.toObject().value(QStringLiteral("couponFee")).toInt(-1), 0) << c.name;
        }
    }
}

TEST_F(UploadBodyTest, LineFields)
{
    auto item = line(7, 501, 1.005, "10");
    item->productName = QString(300, QLatin1Char('x'));
    item->eShopSellPrice = dec("-1");
    item->productSellingPrice = dec("12.5");
    item->guiderUids = QList<std::int64_t>{11, 12};
    item->existingRemark = {QJsonObject{{"id", 3}, {"name", "少糖"}, {"price", "0"}}};
    item->customerPassProductCost = QJsonObject{{"uid", 4}, {"useTime", 1}};

    QJsonObject retail = VQOrderAndDictConverter::dictFromItem(*item);
    EXPECT_EQ(retail.value(QStringLiteral("name")).toString().size(), 250);
    EXPECT_EQ(retail.value(QStringLiteral("quantity")).toString(), QStringLiteral("1"));
    EXPECT_EQ(retail.value(QStringLiteral("sellPrice")).toString(), QStringLiteral("12.5"));
    EXPECT_EQ(retail.value(QStringLiteral("guiderUidList")).toArray(), (QJsonArray{11, 12}));
    EXPECT_FALSE(retail.contains(QStringLiteral("saleGuiderList")));
    const QJsonArray attributes = retail.value(QStringLiteral("ticketItemAttributes")).toArray();
    ASSERT_EQ(attributes.size(), 2);
    EXPECT_EQ(attributes[0].toObject().value(QStringLiteral("productAttributeUid")).toInt(), -1);
    EXPECT_EQ(attributes[0].toObject().value(QStringLiteral("attributeValue")).toString(), QStringLiteral("0"));
    EXPECT_EQ(attributes[1].toObject().value(QStringLiteral("attributeGroup")).toString(), QStringLiteral("标签"));
    EXPECT_EQ(retail.value(QStringLiteral("productOrderItemId")).toInteger(), 7);

    // The beauty edition always sends the commission list, never the uids.
    VQNTradeVersionControl::setVersion(6);
    const QJsonObject beauty = VQOrderAndDictConverter::dictFromItem(*item);
    EXPECT_EQ(beauty.value(QStringLiteral("saleGuiderList")).toArray(), QJsonArray());
    EXPECT_FALSE(beauty.contains(QStringLiteral("guiderUidList")));
}

TEST_F(UploadBodyTest, GuiderEntriesCarryTheirSchemes)
{
    auto manual = std::make_shared<VQCommissionForManual>();
    manual->performancePercent = QStringLiteral("50");
    manual->performanceAmount = QStringLiteral("5.00");
    manual->commionPercent = QStringLiteral("10");
    manual->commionAmount = QStringLiteral("1.00");
    auto chosen = std::make_shared<VQSchemeCommission>();
    chosen->guiderType = QStringLiteral("DESIGNATED");
    chosen->commissionRuleSourceType = QStringLiteral("SERVICE_WORK");
    chosen->commissionForManual = manual;
    auto byRule = std::make_shared<VQSchemeCommission>();
    byRule->guiderType = QStringLiteral("RANDOM");
    byRule->commissionRuleSourceType = QStringLiteral("PRODUCT_SELL");
    auto withSchemes = std::make_shared<VQGuiderCommission>();
    withSchemes->guiderName = QStringLiteral("小王");
    withSchemes->schemeCommissions = {chosen, byRule};
    auto without = std::make_shared<VQGuiderCommission>();
    without->guiderUid = QStringLiteral("8");

    const QJsonArray entries = VQOrderAndDictConverter::guiderCommissonObjectToDict({withSchemes, without});
    ASSERT_EQ(entries.size(), 2);
    const QJsonArray expected{
        QJsonObject{{"guiderType", "DESIGNATED"},
                    {"commissionRuleSourceType", "SERVICE_WORK"},
                    {"commissionForManual", QJsonObject{{"performancePercent", "50"},
                                                        {"performanceAmount", "5.00"},
                                                        {"commionPercent", "10"},
                                                        {"commionAmount", "1.00"}}}},
        QJsonObject{{"guiderType", "RANDOM"}, {"commissionRuleSourceType", "PRODUCT_SELL"}}};
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("newSchemeCommissions")).toArray(), expected);
    EXPECT_FALSE(entries[0].toObject().contains(QStringLiteral("guiderUid")));
    EXPECT_EQ(entries[1].toObject().value(QStringLiteral("newSchemeCommissions")).toArray(), QJsonArray());

    // A copied record holds its own schemes.
    const auto copied = withSchemes->copy();
    copied->schemeCommissions.first()->commissionForManual->commionAmount = QStringLiteral("2.00");
    EXPECT_EQ(manual->commionAmount, QStringLiteral("1.00"));
}

TEST_F(UploadBodyTest, TableCardAndPrepaidCard)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("1"), QStringLiteral("vq_display_tablet_no_setting")));
    auto order = paidOrder(1, 1);
    order->tableUid = 777; // no longer stored
    order->deskNO = QStringLiteral("A3");
    const QJsonObject table = ticketOf(*order).value(QStringLiteral("ticketOnTable")).toObject();
    EXPECT_EQ(table.value(QStringLiteral("tableNumber")).toString(), QString());
    EXPECT_EQ(table.value(QStringLiteral("tableUid")).toInteger(), 0);
    EXPECT_EQ(table.value(QStringLiteral("tableCardNo")).toString(), QStringLiteral("A3"));

    VQPrepaidCard card;
    card.uid = 7001;
    card.amount = dec("20");
    const QJsonObject cost = VQOrderAndDictConverter::jsonsFromPrepaidCard(card);
    EXPECT_EQ(cost.value(QStringLiteral("uid")), QJsonValue(QStringLiteral("7001")));
    EXPECT_EQ(cost.value(QStringLiteral("amount")), QJsonValue(20));
}

TEST_F(UploadBodyTest, OrderThatCannotBeSentIsKeptAndLeftOut)
{
    for (std::int64_t uid : {1, 2, 3})
        ASSERT_TRUE(save(*paidOrder(uid, uid == 2 ? 0 : 1)));
    QList<std::shared_ptr<VQOrder>> batch{paidOrder(1, 1), paidOrder(2, 0), paidOrder(3, 1)};
    std::optional<VQOrderAndDictConverter::Body> body;
    {
        testsupport::ExpectedLog kept(QStringLiteral("ledrix.sale.upload"), QStringLiteral("no lines"), true);
        body = VQOrderAndDictConverter::sdkDictFromOrder(batch);
    }
    ASSERT_TRUE(body);
    const QJsonArray tickets = body->body.value(QStringLiteral("tickets")).toArray();
    ASSERT_EQ(tickets.size(), 2);
    EXPECT_EQ(tickets[0].toObject().value(QStringLiteral("uid")).toInteger(), 1);
    EXPECT_EQ(tickets[1].toObject().value(QStringLiteral("uid")).toInteger(), 3);
    ASSERT_NE(VQOrderDao::findByUid(2), nullptr);
    EXPECT_EQ(VQOrderDao::findByUid(2)->sent, VQOrderDao::kSentKept);
}

} // namespace
