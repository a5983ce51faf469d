// Parked orders, online orders and web-shop order notices coming into the
// order engine as cart lines.
#include "EngineFixture.h"

#include "support/LogGuard.h"
#include "orders/VQNetOrderItemAttributes.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderItem.h"
#include "payment/VQTicketPayment.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "restaurant/VQHangOrder.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace outsideorders_test {

class OutsideOrdersTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        a = addProduct(1, QStringLiteral("10"));
        b = addProduct(2, QStringLiteral("6"));
    }

    // A line as the parked-order table gives it back: its product still to be looked up.
    static std::shared_ptr<VQItem> parkedLine(VQOrderManager& engine, const std::shared_ptr<VQProduct>& product,
                                              double quantity, int discount = 100)
    {
        auto line = engine.createItemFromSummaryItem(tap(product, quantity, discount));
        line->setProduct(nullptr);
        return line;
    }

    static VQOrderManager::Items orderLines(const VQOrderManager& engine, std::int64_t productUid)
    {
        VQOrderManager::Items found;
        for (const auto& line : engine.order->items)
            if (line->productUid == productUid)
                found << line;
        return found;
    }

    std::shared_ptr<VQProduct> a, b;
};

TEST_F(OutsideOrdersTest, ParkedLinesComeBackWithTheirOwnValuesAndTableCard)
{
    VQOrderManager engine;
    engine.order->tabletNO = QStringLiteral("B3");

    VQHangOrder first;
    first.tabletNO = QStringLiteral("A12");
    auto discounted = parkedLine(engine, a, 2, 90);
    discounted->productSellingPrice = dec("8.5"); // the price it was parked at
    discounted->remark = QStringLiteral("少冰");
    discounted->guiderUids = QList<std::int64_t>{7};
    const std::int64_t parkedUid = discounted->uid;
    auto missing = parkedLine(engine, b, 1);
    missing->productUid = 404; // no such product any more
    auto nothing = parkedLine(engine, b, 0); // nothing left to pay
    first.items << discounted << missing << nothing << parkedLine(engine, b, 1);
    engine.addItemForHangOrder(first);
    EXPECT_EQ(engine.order->tabletNO, QStringLiteral("A12"));

    ASSERT_EQ(orderLines(engine, 1).size(), 1);
    const auto line = orderLines(engine, 1).first();
    EXPECT_EQ(line->uid, parkedUid);
    EXPECT_EQ(line->quantity, 2);
    EXPECT_EQ(line->discount, platform::Decimal(90));
    EXPECT_EQ(line->productSellingPrice, dec("8.5"));
    EXPECT_EQ(line->remark, QStringLiteral("少冰"));
    EXPECT_EQ(line->guiderUids, (QList<std::int64_t>{7}));
    EXPECT_EQ(engine.order->items.size(), 2); // the missing product and the empty line are left out

    // A second parked order of the same table: an empty table card changes
    // nothing and the same product at the same discount becomes one line.
    VQHangOrder second;
    second.tabletNO = QString(QLatin1String(""));
    second.items << parkedLine(engine, b, 3);
    engine.addItemForHangOrder(second);
    EXPECT_EQ(engine.order->tabletNO, QStringLiteral("A12"));
    ASSERT_EQ(orderLines(engine, 2).size(), 1);
    EXPECT_EQ(orderLines(engine, 2).first()->quantity, 4);
    EXPECT_EQ(engine.order->netAmount, dec("15.3") + platform::Decimal(24));
}

TEST_F(OutsideOrdersTest, ParkedComboPickComesBackAsOneLockedGroup)
{
    useNewComboDisplay(true);
    ASSERT_TRUE(insertRow(QStringLiteral("promotion_combo_group"),
                          {{QStringLiteral("uid"), QStringLiteral("41")},
                           {QStringLiteral("rule_uid"), QStringLiteral("40")},
                           {QStringLiteral("combo_price"), QStringLiteral("12")}}));
    VQOrderManager engine;
    VQHangOrder parked;
    auto comboLine = [&](const std::shared_ptr<VQProduct>& product, std::int64_t group, std::int64_t batch) {
        auto line = parkedLine(engine, product, 1);
        line->comboGroupUid = group;
        line->groupBatchUId = batch;
        return line;
    };
    parked.items << comboLine(a, 41, 77) << parkedLine(engine, b, 1) << comboLine(b, 41, 77)
                 << comboLine(a, 99, 78); // its combo was deleted
    engine.addItemForHangOrder(parked);

    const auto& groups = engine.promotion->lockPromotionComboGroups;
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->comboGroupUid, 41);
    EXPECT_EQ(groups.first()->groupBatchUid, 77);
    EXPECT_EQ(groups.first()->multiple, 1);
    EXPECT_EQ(groups.first()->comboPrice, platform::Decimal(12));
    ASSERT_EQ(groups.first()->items.size(), 2);
    EXPECT_EQ(groups.first()->items.at(0)->productUid, 1);
    EXPECT_EQ(groups.first()->items.at(1)->productUid, 2);
    ASSERT_EQ(engine.order->items.size(), 1); // the plain line
    EXPECT_EQ(engine.order->items.first()->comboGroupUid, 0);
}

TEST_F(OutsideOrdersTest, TimedServicesAreChargedForTheWholeMinutesSinceParkingPlusOne)
{
    VQNTradeVersionControl::setVersion(6); // beauty
    for (const auto& [uid, period] : {std::pair{1, 59}, std::pair{2, 60}}) {
        ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                              {{QStringLiteral("productUid"), QString::number(uid)},
                               {QStringLiteral("isTiming"), 1},
                               {QStringLiteral("minutesForSalePrice"), period},
                               {QStringLiteral("atLeastMinutes"), 1}}));
    }
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-17T15:00:00"), Qt::ISODate);
    platform::Clock::setManual(now);
    VQOrderManager engine;
    VQHangOrder parked;
    parked.datetime = now.addSecs(-(59 * 60 + 30));
    parked.items << parkedLine(engine, a, 1) << parkedLine(engine, b, 1);
    engine.addItemForHangOrder(parked);

    // 60 minutes: two periods of 59 minutes have begun, one of 60.
    EXPECT_EQ(parked.items.at(0)->quantity, 2);
    EXPECT_EQ(parked.items.at(1)->quantity, 1);
    EXPECT_EQ(orderLines(engine, 1).first()->quantity, 2);
    EXPECT_EQ(orderLines(engine, 2).first()->quantity, 1);
}

TEST_F(OutsideOrdersTest, OnlineOrderItemsSellAtTheCataloguePriceWithTheirAttributes)
{
    VQProductOrder online;
    online.orderNo = QStringLiteral("W1");
    auto item = std::make_shared<VQProductOrderItem>();
    item->uid = 555;
    item->productUid = 1;
    item->productQuantity = dec("1.5");
    item->productSellPrice = dec("3"); // the shop's price is not used
    item->productDiscount = platform::Decimal(80);
    item->comment = QStringLiteral("不要辣");
    for (const auto& [uid, attributeUid, name] : {std::tuple{9001, 31, "大杯"}, std::tuple{9002, 32, "加糖"}}) {
        auto attribute = std::make_shared<VQNetOrderItemAttributes>();
        attribute->uid = uid;
        attribute->productAttributeUid = attributeUid;
        attribute->attributeGroup = QStringLiteral("规格");
        attribute->attributeName = QString::fromUtf8(name);
        attribute->attributeValue = QStringLiteral("1");
        item->orderItemAttributes << attribute;
    }
    auto unknown = std::make_shared<VQProductOrderItem>(*item);
    unknown->productUid = 404;
    auto negative = std::make_shared<VQProductOrderItem>(*item);
    negative->productUid = 2;
    negative->productQuantity = dec("-1");
    online.orderItems << unknown << negative << item;

    VQOrderManager engine;
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.sale.intake"), QStringLiteral("W1, product 2"), true);
    engine.addItemForProductOrder(online);

    ASSERT_EQ(engine.order->items.size(), 1);
    const auto line = engine.order->items.first();
    EXPECT_EQ(line->uid, 555);
    EXPECT_EQ(line->quantity, 1.5);
    EXPECT_EQ(line->productSellingPrice, platform::Decimal(10));
    EXPECT_EQ(line->discount, platform::Decimal(80));
    EXPECT_EQ(line->remark, QStringLiteral("不要辣"));
    ASSERT_EQ(line->existingRemark.size(), 2);
    const QJsonObject first = line->existingRemark.first();
    EXPECT_EQ(first.value(QStringLiteral("id")).toInteger(), 31);
    EXPECT_EQ(first.value(QStringLiteral("packageUid")).toInteger(), 9001);
    EXPECT_EQ(first.value(QStringLiteral("group")).toString(), QStringLiteral("规格"));
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("大杯"));
    EXPECT_EQ(first.value(QStringLiteral("price")).toString(), QStringLiteral("1"));
    EXPECT_EQ(line->existingRemark.at(1).value(QStringLiteral("packageUid")).toInteger(), 9002);
}

TEST_F(OutsideOrdersTest, OnlineOrderItemReadsItsAttributesAndDiscountFromTheCloud)
{
    const auto item = VQProductOrderItem::fromJson(QJsonDocument::fromJson(R"({
        "id": 5, "productUid": 1, "productQuantity": 2, "comment": "c", "productDiscount": 95,
        "orderItemAttributes": [{"id": 8, "productAttributeUid": 3, "attributeGroup": "g",
                                 "attributeName": "n", "attributeValue": 1.5}]})").object());
    EXPECT_EQ(item->comment, QStringLiteral("c"));
    EXPECT_EQ(item->productDiscount, platform::Decimal(95));
    ASSERT_EQ(item->orderItemAttributes.size(), 1);
    EXPECT_EQ(item->orderItemAttributes.first()->uid, 8);
    EXPECT_EQ(item->orderItemAttributes.first()->productAttributeUid, 3);
    EXPECT_EQ(item->orderItemAttributes.first()->attributeValue, QStringLiteral("1.5"));
    EXPECT_TRUE(VQProductOrderItem::fromJson(QJsonObject())->productDiscount.isNaN());
}

class OrderNoticeTest : public OutsideOrdersTest {
public:
    static VQOrderNotice notice(const QJsonArray& items)
    {
        VQOrderNotice notice;
        notice.paymentMethod = QStringLiteral("微信");
        notice.totalAmount = 25.5;
        notice.totalProfit = 7.25;
        notice.discount = 100;
        notice.datetime = QStringLiteral("2026-12-17 12:30:00");
        notice.orderNO = QStringLiteral("N100");
        notice.orderItems = QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
        return notice;
    }
    static QJsonObject noticeItem(const QString& barcode, double quantity)
    {
        return {{QStringLiteral("productBarcode"), barcode},
                {QStringLiteral("productName"), QStringLiteral("网店商品")},
                {QStringLiteral("productQuantity"), quantity},
                {QStringLiteral("productTotalAmount"), 12.75},
                {QStringLiteral("productTotalProfit"), -0.5},
                {QStringLiteral("productDiscount"), 100}};
    }
};

TEST_F(OrderNoticeTest, NoticeReplacesHeaderAndLinesWithItsOwnValues)
{
    ASSERT_TRUE(insertRow(QStringLiteral("promotion_combo_group"),
                          {{QStringLiteral("uid"), QStringLiteral("41")},
                           {QStringLiteral("rule_uid"), QStringLiteral("40")},
                           {QStringLiteral("combo_price"), QStringLiteral("12")}}));
    VQOrderManager engine;
    VQSummaryItem earlier = tap(b, 1);
    engine.actualAddToSalesListFromSummaryItem(earlier);

    QJsonObject second = noticeItem(QStringLiteral("691"), 1);
    second.insert(QStringLiteral("customerDiscount"), 95);
    second.insert(QStringLiteral("customerPrice"), 9);
    second.insert(QStringLiteral("isCustomerPoint"), true);
    second.insert(QStringLiteral("promotionRuleUid"), 40);
    second.insert(QStringLiteral("orderItemAttributes"),
                  QJsonArray{QJsonObject{{QStringLiteral("uid"), 12},
                                         {QStringLiteral("attributeGroup"), QStringLiteral("口味")},
                                         {QStringLiteral("attributeName"), QStringLiteral("微辣")},
                                         {QStringLiteral("attributeValue"), QStringLiteral("0")}}});
    engine.addItemForProductFromOrderNotice(
        notice({noticeItem(QStringLiteral("691"), 2), noticeItem(QStringLiteral("000"), 1), second}));

    const auto& order = *engine.order;
    EXPECT_EQ(order.orderNO, QStringLiteral("N100"));
    EXPECT_EQ(order.payment, QStringLiteral("微信"));
    EXPECT_EQ(order.sn, QStringLiteral("0"));
    EXPECT_EQ(order.datetime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QStringLiteral("2026-12-17 12:30:00"));
    ASSERT_TRUE(order.ticketpayments && order.ticketpayments->size() == 1);
    EXPECT_EQ(order.ticketpayments->first()->payMethod, QStringLiteral("微信"));
    EXPECT_EQ(order.ticketpayments->first()->amount, dec("25.5"));
    EXPECT_EQ(order.deductAmount, platform::Decimal(0));
    EXPECT_EQ(order.netAmount, dec("25.5")); // the notice's total, through the fee calculation

    // Two lines of one product, not merged; the unknown barcode is skipped.
    ASSERT_EQ(order.items.size(), 2);
    const auto& one = *order.items.at(0);
    const auto& two = *order.items.at(1);
    EXPECT_NE(one.uid, two.uid);
    EXPECT_EQ(one.quantity, 2);
    EXPECT_EQ(one.productSellingPrice, platform::Decimal(10));
    EXPECT_EQ(one.productName, QStringLiteral("网店商品"));
    EXPECT_EQ(one.netAmount, dec("12.75"));
    EXPECT_EQ(one.netProfit, dec("-0.5"));
    EXPECT_EQ(one.memberDiscount, platform::Decimal(100)); // absent
    EXPECT_EQ(one.productMemberPrice, platform::Decimal(0));
    EXPECT_FALSE(one.isPoint);
    EXPECT_EQ(one.comboGroupUid, 0);
    EXPECT_EQ(two.memberDiscount, platform::Decimal(95));
    EXPECT_EQ(two.productMemberPrice, platform::Decimal(9));
    EXPECT_TRUE(two.isPoint);
    EXPECT_EQ(two.promotionRuleUid, 40);
    EXPECT_EQ(two.comboGroupUid, 41);
    ASSERT_EQ(two.existingRemark.size(), 1);
    EXPECT_EQ(two.existingRemark.first().value(QStringLiteral("id")).toInteger(), 12);
    EXPECT_EQ(two.existingRemark.first().value(QStringLiteral("name")).toString(), QStringLiteral("微辣"));

    // The notice's lines are the cart's notice lines and survive a recompute.
    const std::int64_t noticeLineUid = one.uid;
    EXPECT_TRUE(engine.isModifyOrderNoticeItemUid(noticeLineUid));
    EXPECT_TRUE(engine.getItemsExcludeOrderNoticeItems().isEmpty());
    engine.refreshComputePromotion();
    EXPECT_EQ(engine.order->items.size(), 2);
    engine.clearItems();
    EXPECT_FALSE(engine.isModifyOrderNoticeItemUid(noticeLineUid));
}

TEST_F(OrderNoticeTest, UnusableNumbersRefuseTheLineOrTheNotice)
{
    QJsonObject negative = noticeItem(QStringLiteral("691"), -1);
    QJsonObject text = noticeItem(QStringLiteral("691"), 1);
    text.insert(QStringLiteral("productTotalAmount"), QStringLiteral("abc"));
    QJsonObject noQuantity = noticeItem(QStringLiteral("692"), 1);
    noQuantity.remove(QStringLiteral("productQuantity"));
    // A name with an unpaired surrogate is read, not refused.
    QJsonObject odd = noticeItem(QStringLiteral("692"), 1);
    odd.insert(QStringLiteral("productName"), QStringLiteral("网ODD"));
    VQOrderNotice withItems = notice({negative, text, noQuantity, odd});
    withItems.orderItems.replace(QStringLiteral("ODD"), QString(QChar(0xD800)));
    ASSERT_EQ(withItems.orderItems.count(QChar(0xD800)), 1);

    VQOrderManager engine;
    {
        testsupport::ExpectedLog refused(QStringLiteral("ledrix.sale.intake"), QStringLiteral("N100, product"), true);
        engine.addItemForProductFromOrderNotice(withItems);
        EXPECT_EQ(refused.count(), 3);
    }
    ASSERT_EQ(engine.order->items.size(), 1);
    EXPECT_EQ(engine.order->items.first()->productUid, 2);
    EXPECT_EQ(engine.order->items.first()->productName.left(1), QStringLiteral("网"));

    VQOrderNotice broken = notice({});
    broken.orderNO = QStringLiteral("N101");
    broken.totalAmount = std::numeric_limits<double>::infinity();
    testsupport::ExpectedLog refused(QStringLiteral("ledrix.sale.intake"), QStringLiteral("N101"), true);
    engine.addItemForProductFromOrderNotice(broken);
    EXPECT_EQ(engine.order->orderNO, QStringLiteral("N100")); // nothing changed
    EXPECT_EQ(engine.order->items.size(), 1);
}

} // namespace outsideorders_test
