#include "SaleFixture.h"

#include "catalog/VQProduct.h"
#include "core/database/VQDatabaseHelpers.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPaymentJDPosInfo.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "support/LogGuard.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

#include <memory>

namespace salerecordstest {

using platform::Decimal;

Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

std::shared_ptr<VQDiscountDetail> detail(const char* type, const char* rate, const char* amount, std::int64_t rule)
{
    auto d = std::make_shared<VQDiscountDetail>();
    d->discountType = QString::fromLatin1(type);
    d->discountRate = dec(rate);
    d->discountAmount = dec(amount);
    d->discountRuleUid = rule;
    return d;
}

// A paid order as the pay completion leaves it: a combo line, a line with
// attributes and guiders, two payments, a member, a prepaid card and tags.
std::shared_ptr<VQOrder> paidOrder()
{
    auto order = std::make_shared<VQOrder>();
    order->uid = 1734000000123456789;
    order->sn = QStringLiteral("202412301200001230012");
    order->datetime = QDateTime(QDate(2024, 12, 30), QTime(12, 0, 0));
    order->orderDatetime = QDateTime(QDate(2024, 12, 30), QTime(11, 50, 5));
    order->netAmount = dec("52.3");
    order->netProfit = dec("20.1");
    order->deductAmount = dec("0.05");
    order->discount = Decimal(100);
    order->payment = QStringLiteral("现金");
    order->cashierUid = 5;
    order->memberUid = 77;
    order->member = VQMember::initWithJsonData(
        QJsonObject{{"uid", 77}, {"name", QStringLiteral("王")}, {"point", 12.5}, {"money", "100.5"}});
    order->memberPoint = dec("3");
    order->realReceiveAmount = dec("60");
    order->changeAmount = dec("7.7");
    order->number = QStringLiteral("12");
    order->tabletNO = QStringLiteral("0012");
    order->foodType = QStringLiteral("堂食");
    order->orderNO = QStringLiteral("N1");
    order->orderSource = QStringLiteral("MEITUAN_WAIMAI");
    order->peoples = 4;
    order->deskNO = QStringLiteral("A3");
    order->spendOutStore = 1;
    order->ticketDeliveryTypeId = 2;
    order->taxFeeRate = dec("1.2");
    order->shippingFee = dec("5");
    order->sellTicketUid = 99;
    order->orderRemark = QStringLiteral("少冰");
    order->userTicketTagUidList = QList<std::int64_t>{12, 34};
    order->isZQVCardConpon = true;
    order->reversed = true;
    order->sent = 2;

    auto cash = std::make_shared<VQTicketPayment>();
    cash->name = QStringLiteral("现金");
    cash->payMethod = QStringLiteral("现金");
    cash->payMethodCode = 1;
    cash->amount = dec("40.3");
    cash->couponFee = Decimal(0); // an absent fee reads back as 0
    auto card = std::make_shared<VQTicketPayment>();
    card->payMethod = QStringLiteral("储值卡");
    card->payMethodCode = 2;
    card->amount = dec("12");
    card->couponFee = dec("0.5");
    order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{cash, card};
    auto pos = std::make_shared<VQPaymentJDPosInfo>();
    pos->transAmount = QStringLiteral("12.00");
    pos->cardNo = QStringLiteral("6222");
    pos->payMethodCode = 9;
    pos->payMethod = QStringLiteral("银行卡"); // absent texts read back empty
    pos->outOrderNo = QStringLiteral("T-1");
    pos->voucherNo = QStringLiteral("V-1");
    order->ticketpaymentsJDPos = QList<std::shared_ptr<VQPaymentJDPosInfo>>{pos};
    auto shopping = std::make_shared<VQShoppingCardCost>();
    shopping->uid = 3001;
    shopping->amount = dec("2.5");
    order->shoppingCardCosts = QList<std::shared_ptr<VQShoppingCardCost>>{shopping};

    auto combo = std::make_shared<VQItem>();
    combo->uid = 1734000000123456790;
    combo->orderUid = order->uid;
    combo->productUid = 501;
    combo->productName = QStringLiteral("套餐汉堡");
    combo->quantity = 2;
    combo->netAmount = dec("39.8");
    combo->discount = Decimal(100);
    combo->productSellingPrice = dec("25");
    combo->comboGroupUid = 8001;
    combo->groupBatchUId = 9001;
    combo->package = std::make_shared<VQItemPackage>();
    combo->package->groupPromotionRuleUid = 7001;
    combo->package->promotionComboGroupUId = 8001;
    combo->package->groupBatchUId = 9001;
    combo->package->name = QStringLiteral("双人餐");
    combo->package->qty = 2;
    combo->package->sellPrice = dec("19.9");
    combo->package->price = dec("19.9") * Decimal(2);
    combo->discountTypes = QStringList{QStringLiteral("PROMOTION_COMBO")};
    combo->discountDetails = {detail("PROMOTION_COMBO", "79.6", "5.1", 7001)};

    auto tea = std::make_shared<VQItem>();
    tea->uid = 1734000000123456791;
    tea->orderUid = order->uid;
    tea->productUid = 502;
    tea->productName = QStringLiteral("奶茶");
    tea->quantity = 1.5;
    tea->netAmount = dec("12.5");
    tea->memberDiscount = dec("95");
    tea->productBuyingPrice = dec("3.33");
    tea->productIsMemberDiscount = true;
    tea->isPoint = true;
    tea->remark = QStringLiteral("热");
    tea->existingRemark = {
        QJsonObject{{"id", 3}, {"packageUid", 30}, {"group", "甜度"}, {"name", "少糖"}, {"price", "0"}},
        QJsonObject{{"id", 7}, {"packageUid", 30}, {"group", "加料"}, {"name", "珍珠"}, {"price", "1.5"}}};
    tea->guiderUid = 12;
    tea->guiderUids = QList<std::int64_t>{12, 34};
    tea->customerPassProductCost = QJsonObject{{"uid", 4}, {"useTime", 1}};
    tea->taxFee = dec("0.12");
    tea->flag = 1;
    tea->discountDetails = {detail("CUSTOMER_DISCOUNT", "95", "0.6", 0),
                            detail("ENTIRE_DISCOUNT", "100", "0", 0)};
    order->items = {combo, tea};

    auto prepaid = std::make_shared<VQPrepaidCard>();
    prepaid->uid = 4001;
    prepaid->orderUid = order->uid;
    prepaid->amount = dec("10");
    prepaid->balance = QStringLiteral("90");
    prepaid->cardNumber = QStringLiteral("P-001");
    order->prepaidCardCostList = {prepaid};
    return order;
}

void store(const VQOrder& order)
{
    ASSERT_TRUE(SaleTest::insertRow("order", order.rowValues()));
    for (const auto& line : order.items)
        ASSERT_TRUE(SaleTest::insertRow("item", line->rowValues()));
    for (const auto& card : order.prepaidCardCostList)
        ASSERT_TRUE(SaleTest::insertRow("prepaidcardcost", card->rowValues()));
}

std::shared_ptr<VQOrder> readOrder(std::int64_t uid)
{
    std::shared_ptr<VQOrder> order;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQOrder>(db, QStringLiteral("select * from `order` where `uid`=?"),
                                               QString::number(uid));
        if (!rows.isEmpty())
            order = rows.first();
    });
    return order;
}

// The order with one column of its row replaced.
std::shared_ptr<VQOrder> orderWithColumn(const QString& column, const QVariant& value)
{
    static std::int64_t nextUid = 500;
    VQOrder order;
    order.uid = ++nextUid;
    order.sn = QString::number(order.uid);
    QVariantMap values = order.rowValues();
    values.insert(QStringLiteral("datetime"), QStringLiteral("2024-06-14 10:20:30"));
    values.insert(column, value);
    EXPECT_TRUE(SaleTest::insertRow("order", values));
    return readOrder(order.uid);
}

std::shared_ptr<VQItem> lineWithColumn(const QString& column, const QVariant& value)
{
    static std::int64_t nextUid = 900;
    VQItem line;
    line.uid = ++nextUid;
    QVariantMap values = line.rowValues();
    values.insert(column, value);
    EXPECT_TRUE(SaleTest::insertRow("item", values));
    const auto lines = VQOrderDao::findItemsForItemUid(line.uid);
    return lines.isEmpty() ? nullptr : lines.first();
}

// Column by column; a decimal written as NULL (not set) reads back as 0.
void expectSameRow(const QVariantMap& read, const QVariantMap& written, const char* what)
{
    EXPECT_EQ(read.keys(), written.keys()) << what;
    for (auto it = written.begin(); it != written.end(); ++it) {
        const QVariant back = read.value(it.key());
        if (it.value().isNull() && back == QVariant(QStringLiteral("0")))
            continue;
        EXPECT_EQ(back, it.value()) << what << " column " << qPrintable(it.key()) << ": "
                                    << qPrintable(back.toString()) << " != " << qPrintable(it.value().toString());
    }
}

using OrderRecordTest = SaleTest;

TEST_F(OrderRecordTest, PaidOrderReadsBackFieldByField)
{
    const auto written = paidOrder();
    store(*written);
    const auto read = readOrder(written->uid);
    ASSERT_TRUE(read);

    EXPECT_GT(read->rid, 0);
    expectSameRow(read->rowValues(), written->rowValues(), "order");
    ASSERT_EQ(read->items.size(), 2);
    expectSameRow(read->items[0]->rowValues(), written->items[0]->rowValues(), "combo line");
    expectSameRow(read->items[1]->rowValues(), written->items[1]->rowValues(), "tea line");
    ASSERT_EQ(read->prepaidCardCostList.size(), 1);
    expectSameRow(read->prepaidCardCostList[0]->rowValues(), written->prepaidCardCostList[0]->rowValues(), "card");

    // What the row form could hide: values whose text form differs from the field.
    EXPECT_EQ(read->datetime, written->datetime);
    EXPECT_EQ(read->orderDatetime, written->orderDatetime);
    EXPECT_EQ(read->netAmount, dec("52.3"));
    EXPECT_EQ(read->member->uid, 77);
    EXPECT_EQ(read->member->point, dec("12.5"));
    EXPECT_EQ(*read->userTicketTagUidList, (QList<std::int64_t>{12, 34}));
    ASSERT_EQ(read->ticketpayments->size(), 2);
    EXPECT_EQ(read->ticketpayments->at(0)->amount, dec("40.3"));
    EXPECT_EQ(read->ticketpayments->at(1)->couponFee, dec("0.5"));
    EXPECT_EQ(read->ticketpaymentsJDPos->at(0)->cardNo, QStringLiteral("6222"));
    EXPECT_EQ(read->shoppingCardCosts->at(0)->amount, dec("2.5"));
    EXPECT_TRUE(read->isThirdNetOrder());

    const VQItem& combo = *read->items[0];
    EXPECT_EQ(combo.package->price, dec("39.8"));
    EXPECT_EQ(combo.package->sellPrice, dec("19.9"));
    EXPECT_EQ(combo.package->qty, 2.0);
    EXPECT_EQ(*combo.discountDetails[0], *written->items[0]->discountDetails[0]);
    // Quantities are stored in their six-decimal form, whatever the locale.
    EXPECT_EQ(written->items[1]->rowValues().value("quantity"), QVariant(QStringLiteral("1.500000")));
    const VQItem& tea = *read->items[1];
    EXPECT_EQ(tea.quantity, 1.5);
    EXPECT_EQ(tea.existingRemark, written->items[1]->existingRemark);
    EXPECT_EQ(*tea.guiderUids, (QList<std::int64_t>{12, 34}));
    EXPECT_EQ(tea.productBuyingPrice, dec("3.33"));
    EXPECT_EQ(tea.uid, 1734000000123456791); // no digit lost on the way through text
}

TEST_F(OrderRecordTest, OrderRowReaderEdgeCases)
{
    const QDateTime tenTwenty(QDate(2024, 6, 14), QTime(10, 20, 30));
    // Dates: both text forms, the seconds form, and an order date that falls
    // back to the sale date.
    EXPECT_EQ(orderWithColumn("datetime", "2024-06-14 10:20:30")->datetime, tenTwenty);
    EXPECT_EQ(orderWithColumn("datetime", "2024-06-14 10:20:30.250")->datetime, tenTwenty.addMSecs(250));
    EXPECT_EQ(orderWithColumn("datetime", QString::number(tenTwenty.toSecsSinceEpoch()))->datetime, tenTwenty);
    EXPECT_EQ(orderWithColumn("orderDatetime", "")->orderDatetime, tenTwenty);
    EXPECT_EQ(orderWithColumn("orderDatetime", "0")->orderDatetime, tenTwenty); // the column's default
    EXPECT_FALSE(orderWithColumn("datetime", QVariant())->datetime.isValid());
    {
        testsupport::ExpectedLog unreadable(QStringLiteral("ledrix.sale.order"), QStringLiteral("cannot be read"), true);
        const auto order = orderWithColumn("datetime", "30/12/2024");
        EXPECT_FALSE(order->datetime.isValid()); // no date, not 1970
        EXPECT_FALSE(order->orderDatetime.isValid());
    }

    // Payments: an empty text is no list; "[]" is an empty one.
    EXPECT_FALSE(orderWithColumn("ticketpayments", "")->ticketpayments.has_value());
    EXPECT_FALSE(orderWithColumn("ticketpayments", QVariant())->ticketpayments.has_value());
    const auto emptyPayments = orderWithColumn("ticketpayments", "[]");
    ASSERT_TRUE(emptyPayments->ticketpayments.has_value());
    EXPECT_TRUE(emptyPayments->ticketpayments->isEmpty());
    const auto cashDefault = orderWithColumn("ticketpayments", R"([{"amount":"5"}])");
    EXPECT_EQ(cashDefault->ticketpayments->at(0)->payMethod, QStringLiteral("现金"));

    EXPECT_EQ(orderWithColumn("net_amount", QVariant())->netAmount, Decimal(0));
    EXPECT_EQ(orderWithColumn("net_amount", "abc")->netAmount, Decimal(0));
    EXPECT_FALSE(orderWithColumn("member_json", "")->member);
    EXPECT_EQ(*orderWithColumn("userTicketTagUidList", "12,34")->userTicketTagUidList, (QList<std::int64_t>{12, 34}));
    EXPECT_EQ(*orderWithColumn("userTicketTagUidList", "12,,x")->userTicketTagUidList, (QList<std::int64_t>{12, 0, 0}));
    EXPECT_TRUE(orderWithColumn("userTicketTagUidList", QVariant())->userTicketTagUidList->isEmpty());
    EXPECT_TRUE(orderWithColumn("member_uid", "5")->items.isEmpty());
    EXPECT_TRUE(VQOrderDao::findItemsForOrderUid(123456).isEmpty());
}

TEST_F(OrderRecordTest, LineRowReaderEdgeCases)
{
    const auto sorted = lineWithColumn("existing_remark", R"([{"id":7,"name":"b"},{"id":3,"name":"a"}])");
    ASSERT_EQ(sorted->existingRemark.size(), 2);
    EXPECT_EQ(sorted->existingRemark[0].value("id").toInteger(), 3);
    EXPECT_EQ(sorted->existingRemark[1].value("id").toInteger(), 7);

    const auto older = lineWithColumn("existing_remark", "少冰,去糖");
    ASSERT_EQ(older->existingRemark.size(), 2);
    for (const QJsonObject& entry : older->existingRemark) {
        EXPECT_EQ(entry.value("group").toString(), QStringLiteral("标签"));
        EXPECT_EQ(entry.value("price").toString(), QStringLiteral("0"));
        EXPECT_EQ(entry.value("id").toInteger(), 0);
        EXPECT_EQ(entry.value("packageUid").toInteger(), 0);
    }
    EXPECT_EQ(older->existingRemark[1].value("name").toString(), QStringLiteral("去糖"));

    EXPECT_EQ(*lineWithColumn("guiderUids", "12,34")->guiderUids, (QList<std::int64_t>{12, 34}));
    EXPECT_FALSE(lineWithColumn("guiderUids", "")->guiderUids.has_value());
    EXPECT_EQ(lineWithColumn("net_amount", "")->netAmount, Decimal(0));
    EXPECT_TRUE(lineWithColumn("discount_details", "{broken")->discountDetails.isEmpty());
    EXPECT_TRUE(lineWithColumn("discount_types", "0")->discountTypes.isEmpty()); // the column's default
    EXPECT_FALSE(lineWithColumn("customerPassProductCost", QVariant())->customerPassProductCost.has_value());
    EXPECT_EQ(lineWithColumn("quantity", "2.500000")->quantity, 2.5);

    EXPECT_FALSE(lineWithColumn("package", QVariant())->package);
    const auto broken = lineWithColumn("package", "{broken");
    ASSERT_TRUE(broken->package); // a line keeps a package whose text did not parse
    EXPECT_TRUE(broken->package->price.isNaN());
    EXPECT_EQ(broken->package->groupBatchUId, 0);

    // Same rows with and without a connection in hand.
    EXPECT_EQ(VQOrderDao::findItemsForItemUid(sorted->uid).size(), 1);
    std::size_t inBlock = 0;
    VQDatabase::inDatabase([&](DBConnection& db) { inBlock = VQOrderDao::findItemsForItemUid(sorted->uid, db).size(); });
    EXPECT_EQ(inBlock, 1u);
}

TEST_F(OrderRecordTest, CopiesShareNothingMutable)
{
    auto source = paidOrder();
    source->rid = 44;
    source->orderID = 45;
    source->items[1]->spiltFlag = true;
    const auto copy = source->copy();

    EXPECT_EQ(copy->rid, 0);
    EXPECT_EQ(copy->orderID, 0);
    EXPECT_EQ(copy->uid, source->uid);
    EXPECT_EQ(copy->rowValues(), source->rowValues());
    EXPECT_FALSE(copy->items[1]->spiltFlag);

    copy->items[0]->quantity = 9;
    copy->items[0]->package->qty = 9;
    copy->items[1]->discountDetails[0]->discountRate = dec("50");
    copy->items[1]->existingRemark.clear();
    copy->ticketpayments->at(0)->amount = dec("1");
    copy->member->name = QStringLiteral("李");
    copy->prepaidCardCostList[0]->amount = dec("1");
    copy->userTicketTagUidList->append(56);

    EXPECT_EQ(source->items[0]->quantity, 2);
    EXPECT_EQ(source->items[0]->package->qty, 2);
    EXPECT_EQ(source->items[1]->discountDetails[0]->discountRate, dec("95"));
    EXPECT_EQ(source->items[1]->existingRemark.size(), 2);
    EXPECT_EQ(source->ticketpayments->at(0)->amount, dec("40.3"));
    EXPECT_EQ(source->member->name, QStringLiteral("王"));
    EXPECT_EQ(source->prepaidCardCostList[0]->amount, dec("10"));
    EXPECT_EQ(source->userTicketTagUidList->size(), 2);

    const auto deep = source->deepcopy();
    EXPECT_NE(deep->items[0].get(), source->items[0].get());
}

TEST(OrderRecordDefaults, NewRecordsHaveTheirDefaults)
{
    const VQOrder order;
    EXPECT_EQ(order.ticketDeliveryTypeId, 3);
    EXPECT_EQ(order.discount, Decimal(0));
    EXPECT_EQ(order.tipAmount, Decimal(0));
    EXPECT_TRUE(order.shippingFee.isNaN());
    EXPECT_FALSE(order.isNetOrder());
    EXPECT_FALSE(order.isThirdNetOrder());

    VQItem line;
    EXPECT_TRUE(line.discountTypes.isEmpty());
    EXPECT_TRUE(line.existingRemark.isEmpty());
    ASSERT_TRUE(line.customerPassProductCost.has_value());
    EXPECT_TRUE(line.customerPassProductCost->isEmpty());
    line.productUid = 42;
    EXPECT_EQ(line.productData(),
              (QJsonObject{{"uid", 42}, {"createdDatetime", "1970-01-01 00:00:00"},
                           {"updatedDatetime", "1970-01-01 00:00:00"}}));
    EXPECT_FALSE(line.product());
    line.isNoCodeProduct = true;
    line.productBuyingPrice = dec("3");
    ASSERT_TRUE(line.product());
    EXPECT_EQ(line.product()->uid, 42);
    EXPECT_EQ(line.product()->buyingPrice, dec("3"));
}

TEST(DiscountDetailJson, EdgeCases)
{
    EXPECT_EQ(VQDiscountDetail().toJsonData(),
              (QJsonObject{{"discountType", ""}, {"discountRate", 0}, {"discountAmount", 0}}));

    struct Case {
        const char* json;
        const char* type;
        const char* rate;
        std::int64_t rule;
    };
    const Case cases[] = {
        {"{}", "", "0", 0},
        {R"({"discountType":null,"discountRate":"null","discountRuleUid":"123"})", "", "0", 123},
        {R"({"discountType":"CUSTOMER_DISCOUNT","discountRate":95,"discountRuleUid":9007199254740993})",
         "CUSTOMER_DISCOUNT", "95", 9007199254740993},
    };
    for (const Case& c : cases) {
        const auto d = VQDiscountDetail::fromJsonData(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(d->discountType, QString::fromUtf8(c.type)) << c.json;
        EXPECT_EQ(d->discountRate, dec(c.rate)) << c.json;
        EXPECT_EQ(d->discountRuleUid, c.rule) << c.json;
    }

    const auto original = detail("PROMOTION_GIFT", "0", "19.99", 77);
    EXPECT_EQ(*VQDiscountDetail::fromJsonData(original->toJsonData()), *original);
    const auto copy = original->copy();
    copy->discountAmount = dec("1");
    EXPECT_EQ(original->discountAmount, dec("19.99"));
}

TEST(ItemPackageJson, EdgeCases)
{
    VQItemPackage package;
    package.groupPromotionRuleUid = 11;
    package.groupBatchUId = 33;
    package.qty = 2;
    package.sellPrice = dec("19.9");
    package.price = package.sellPrice * Decimal(2);
    const QString text = package.toJsonString();
    EXPECT_TRUE(text.contains(QLatin1String("\"SellPrice\":19.899999999999999"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("\"Name\":null"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1Char(' ')));

    const auto back = VQItemPackage::comboPackageTransformFromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->price, dec("39.8"));
    EXPECT_EQ(back->sellPrice, dec("19.9"));
    EXPECT_EQ(back->qty, 2.0);
    EXPECT_EQ(back->groupBatchUId, 33); // "Uid" is the pick
    EXPECT_EQ(back->groupPromotionRuleUid, 11); // "Id" is the rule
    EXPECT_TRUE(back->name.isNull());

    const auto noSellPrice = VQItemPackage::fromJsonData(QJsonObject{{"Price", 5}});
    EXPECT_EQ(noSellPrice->price, Decimal(5));
    EXPECT_TRUE(noSellPrice->sellPrice.isNaN());
    EXPECT_EQ(noSellPrice->toJsonData().value("SellPrice").toDouble(), 0.0); // NaN goes out as 0
    EXPECT_FALSE(VQItemPackage::comboPackageTransformFromJson(QString()));
}

} // namespace salerecordstest
