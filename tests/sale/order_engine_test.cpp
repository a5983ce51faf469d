// The order engine of a sale screen: its lifecycle, the recompute through the
// real promotion engine, adding and merging lines, and the lines the cart
// panels show.
#include "EngineFixture.h"

#include "core/neighbours/VQGuiderCommission.h"
#include "core/support/VQWebReportOper.h"
#include "members/VQMember.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sale/order/VQOrderNumberControl.h"

#include <QDate>

namespace {

class OrderEngineTest : public EngineTest {
public:
    static std::shared_ptr<VQMember> memberWithPoints(const char* points)
    {
        auto member = std::make_shared<VQMember>();
        member->uid = 501;
        member->discount = platform::Decimal(100);
        member->point = dec(points);
        return member;
    }

    // The point rule allows exchanging points for products; with products 100 and 200 points each.
    static void seedPointExchange(bool withProducts)
    {
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `customer_point_rule`")));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `customer_point_exchange_product`")));
        });
        ASSERT_TRUE(insertRow(QStringLiteral("customer_point_rule"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                                     {QStringLiteral("enablePointExchange"), 1},
                                                                     {QStringLiteral("pointExchangeType"), 2}}));
        if (!withProducts)
            return;
        for (const char* points : {"200", "100"})
            ASSERT_TRUE(insertRow(QStringLiteral("customer_point_exchange_product"),
                                  {{QStringLiteral("productUid"), QStringLiteral("1")},
                                   {QStringLiteral("pointExchangeOneProduct"), QString::fromLatin1(points)}}));
    }
};

TEST_F(OrderEngineTest, AddingNumbersTheLineAndMergesByEachListsRule)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    VQOrderManager engine;

    // The first line is number 1; the recompute numbers the priced lines from 0.
    auto request = tap(cola);
    const auto line = engine.createItemFromSummaryItem(request);
    engine.actualAddToSalesListFromItem(line);
    EXPECT_EQ(line->order, 1);
    ASSERT_EQ(engine.orderOriginalItems.size(), 1);
    EXPECT_EQ(engine.orderOriginalItems.first()->order, 0);

    // Twice the same: one order line, one entered line of 2.
    engine.actualAddToSalesListFromSummaryItem(request);
    ASSERT_EQ(engine.order->items.size(), 1);
    EXPECT_EQ(engine.order->items.first()->quantity, 2);
    ASSERT_EQ(engine.originalItems.size(), 1);
    EXPECT_EQ(engine.originalItems.first()->quantity, 2);
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(10));

    // Another remark: the order line grows, the entered lines stay apart.
    auto noIce = tap(cola);
    noIce.remark = QStringLiteral("少冰");
    engine.actualAddToSalesListFromSummaryItem(noIce);
    ASSERT_EQ(engine.order->items.size(), 1);
    EXPECT_EQ(engine.order->items.first()->quantity, 3);
    EXPECT_EQ(engine.originalItems.size(), 2);

    // Another discount: a line of its own in the order too.
    auto discounted = tap(cola, 1, 90);
    engine.actualAddToSalesListFromSummaryItem(discounted);
    EXPECT_EQ(engine.order->items.size(), 2);
    EXPECT_EQ(engine.order->netAmount, dec("19.5"));
}

TEST_F(OrderEngineTest, TheLineBuiltFromAnAddRequest)
{
    const auto cola = addProduct(1, QStringLiteral("5"), {{QStringLiteral("is_point"), 1}});
    VQOrderManager engine;

    struct Case {
        const char* name;
        std::function<void(VQSummaryItem&)> edit;
        std::function<void(const VQItem&)> check;
    };
    const Case cases[] = {
        {"no selling price: the catalogue's", [](VQSummaryItem&) {},
         [](const VQItem& line) {
             EXPECT_EQ(line.productSellingPrice, platform::Decimal(5));
             EXPECT_EQ(line.discountType, 0);
             EXPECT_EQ(line.memberDiscount, platform::Decimal(100)); // no member
             EXPECT_TRUE(line.remark.isNull());
             EXPECT_TRUE(line.existingRemark.isEmpty());
             EXPECT_FALSE(line.guiderUids.has_value());
             EXPECT_TRUE(line.isPoint);
             EXPECT_EQ(line.productBuyingPrice, platform::Decimal(1));
         }},
        {"selling price 0", [](VQSummaryItem& r) { r.sellPrice = platform::Decimal(0); },
         [](const VQItem& line) { EXPECT_EQ(line.productSellingPrice, platform::Decimal(0)); }},
        {"empty remark and attribute list", [](VQSummaryItem& r) {
             r.remark = QStringLiteral("");
             r.existingRemarks = QList<QJsonObject>();
         },
         [](const VQItem& line) {
             EXPECT_TRUE(line.remark.isNull());
             EXPECT_TRUE(line.existingRemark.isEmpty());
         }},
        {"discount 90 and 95", [](VQSummaryItem& r) { r.discount = platform::Decimal(95); },
         [](const VQItem& line) {
             EXPECT_EQ(line.discountType, 1);
             EXPECT_EQ(line.discount, platform::Decimal(95));
         }},
        {"two guiders and their commissions", [](VQSummaryItem& r) {
             r.guiderUids = QList<std::int64_t>{5, 9};
             r.guidersCommissionData = {std::make_shared<VQGuiderCommission>()};
         },
         [](const VQItem& line) {
             EXPECT_EQ(line.guiderUids, (QList<std::int64_t>{5, 9}));
             EXPECT_EQ(line.guiderUid, 5);
             ASSERT_EQ(line.guidersCommissionData.size(), 1);
             EXPECT_EQ(line.guidersCommissionData.first()->itemUid, QString::number(line.uid));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = tap(cola);
        c.edit(request);
        const auto line = engine.createItemFromSummaryItem(request);
        EXPECT_NE(line->uid, 0);
        EXPECT_EQ(line->orderUid, engine.order->uid);
        EXPECT_EQ(line->productName, QStringLiteral("商品1"));
        c.check(*line);
    }
    EXPECT_FALSE(engine.hasItem()); // building adds nothing

    // A working copy of a product not in the cart: all of its quantity is added.
    VQNItem copy;
    copy.product = cola;
    copy.quantity = 2;
    EXPECT_EQ(copy.originalQuantity, 0);
    auto fresh = engine.createItemFromSummaryItem(tap(cola, 0));
    engine.traverseItem(fresh, copy.quantity - copy.originalQuantity);
    ASSERT_EQ(engine.itemCount(), 1);
    EXPECT_EQ(engine.itemAtIndex(0)->quantity, 2);
}

TEST_F(OrderEngineTest, TheUsageEventMarksOnlyTheFirstProduct)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    platform::Clock::setManual(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    VQWebReportOper::resetForTesting();
    VQOrderManager engine;
    auto request = tap(cola);
    engine.actualAddToSalesListFromSummaryItem(request);
    platform::Clock::advanceSeconds(5);
    engine.actualAddToSalesListFromSummaryItem(request);
    platform::Clock::advanceSeconds(2);
    EXPECT_EQ(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart(), 7000);
}

TEST_F(OrderEngineTest, PointExchangePromptFollowsBalanceRefundAndMap)
{
    struct Case {
        const char* name;
        bool products;
        bool refund;
        const char* points;
        bool prompt;
    };
    const Case cases[] = {
        {"balance equal to the smallest key", true, false, "100", true},
        {"one point less", true, false, "99", false},
        {"refund mode", true, true, "500", false},
        {"no exchangeable product", false, false, "500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedPointExchange(c.products);
        VQOrderManager engine;
        engine.isRefund = c.refund;
        engine.setMember(memberWithPoints(c.points));
        EXPECT_EQ(engine.popupCustomerPointExchangeProductUI, c.prompt);
        EXPECT_FALSE(engine.isCustomerPointExchangeProductStatus);
        if (c.products) {
            EXPECT_EQ(engine.customerPointExchangeProductMap->firstKey(), platform::Decimal(100));
        }
    }

    // A new sale evaluates for the last member, then keeps the flags without one.
    seedPointExchange(true);
    VQOrderManager engine;
    engine.setMember(memberWithPoints("100"));
    engine.resetManagerData();
    EXPECT_FALSE(engine.member);
    EXPECT_TRUE(engine.popupCustomerPointExchangeProductUI);
}

TEST_F(OrderEngineTest, OrderUidNumberAndTableOrders)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    VQOrderManager engine;
    auto request = tap(cola);
    engine.actualAddToSalesListFromSummaryItem(request);
    const std::int64_t before = engine.order->uid;
    engine.resetOrderUid();
    EXPECT_NE(engine.order->uid, before);
    EXPECT_EQ(engine.order->items.first()->orderUid, engine.order->uid);
    EXPECT_EQ(engine.originalItems.first()->orderUid, engine.order->uid);
    EXPECT_EQ(engine.orderOriginalItems.first()->orderUid, before); // not stamped
    engine.resetOrderUidByUid(77);
    EXPECT_EQ(engine.promotion->result->order->uid, 77);

    // Returning to the foreground reads the daily number; the cart's order keeps its own.
    const QString number = engine.order->number;
    VQOrderNumberControl::incrOrderNumber();
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("ApplicationWillEnterForegroundNotification"));
    EXPECT_EQ(engine.orderNumber, VQOrderNumberControl::getOrderNumber());
    EXPECT_EQ(engine.order->number, number);
    engine.resetManagerData();
    EXPECT_EQ(engine.order->number, QString::number(engine.orderNumber));

    // Orders per table: the first of the table takes the quantities by product.
    auto first = std::make_shared<VQOrder>();
    first->tableUid = 3;
    first->items << engine.createItemFromSummaryItem(tap(cola, 2));
    engine.mergeOrder(first);
    auto second = std::make_shared<VQOrder>();
    second->tableUid = 3;
    auto priced = engine.createItemFromSummaryItem(tap(cola, 1, 80));
    second->items << priced;
    engine.mergeOrder(second);
    EXPECT_EQ(engine.orders.size(), 1);
    EXPECT_EQ(engine.getOrderForTableUid(3), first);
    EXPECT_EQ(first->items.first()->quantity, 3);
    EXPECT_FALSE(engine.getOrderForTableUid(4));

    // A copy shares the engine's objects.
    const auto copy = engine.copy();
    EXPECT_EQ(copy->order, engine.order);
    EXPECT_EQ(copy->promotion, engine.promotion);
}

TEST_F(OrderEngineTest, MemberDiscountClosingUnderConfiguration139)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    struct Case {
        const char* name;
        bool lackBalance;
        bool member;
        const char* orderNO;
        bool openBefore;
        bool openAfterFirst;
        bool openAfterSecond;
    };
    const Case cases[] = {
        {"configuration off: untouched", false, true, "", false, false, false},
        {"no member: untouched", true, false, "", false, false, false},
        {"member: priced closed in a nested run, left open", true, true, "", true, true, true},
        {"online order: no nested run, closed once", true, true, "W1", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setConfig(139, c.lackBalance ? QStringLiteral("1") : QStringLiteral("0"));
        VQOrderManager engine;
        auto request = tap(cola);
        engine.actualAddToSalesListFromSummaryItem(request);
        if (c.member)
            engine.setMember(memberWithPoints("0"));
        engine.closeMemberDiscount = true;
        engine.setOrderNO(QString::fromLatin1(c.orderNO));
        engine.promotion->openMemberDiscount = c.openBefore;
        engine.updateOrderAmount(*engine.order);
        EXPECT_EQ(engine.promotion->openMemberDiscount, c.openAfterFirst);
        engine.updateOrderAmount(*engine.order);
        EXPECT_EQ(engine.promotion->openMemberDiscount, c.openAfterSecond);
        EXPECT_EQ(engine.order->netAmount, platform::Decimal(5));
    }
}

TEST_F(OrderEngineTest, CounterPricedProductsAndWhichDiscountsStartAgain)
{
    const auto weighed = addProduct(1, QStringLiteral("0"));
    VQOrderManager engine;
    auto request = tap(weighed);
    request.sellPrice = platform::Decimal(12);
    engine.actualAddToSalesListFromSummaryItem(request);
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(0)); // no price entered today

    platform::UserDefaults::standard().set(
        QStringLiteral("CurrentProductInfoKey"),
        QVariantMap{{QStringLiteral("1"),
                     QVariantMap{{QStringLiteral("CurrentProductDatetimeKey"),
                                  platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd"))},
                                 {QStringLiteral("CurrentProductPriceKey"), QStringLiteral("12")}}}});
    engine.actualAddToSalesListFromSummaryItem(request);
    ASSERT_EQ(engine.originalItems.size(), 2);
    EXPECT_EQ(engine.originalItems.at(0)->productSellingPrice, platform::Decimal(0));
    EXPECT_EQ(engine.originalItems.at(1)->productSellingPrice, platform::Decimal(12)); // today's price stays

    auto manual = std::make_shared<VQItem>();
    manual->discount = platform::Decimal(90);
    manual->discountTypes = {QStringLiteral("ITEM_MANUAL_DISCOUNT")};
    auto gift = std::make_shared<VQItem>();
    gift->discount = platform::Decimal(0);
    gift->discountTypes = {QStringLiteral("PROMOTION_GIFT")};
    engine.resetProductSellPriceToZero({manual, gift});
    EXPECT_EQ(manual->discount, platform::Decimal(90));
    EXPECT_EQ(gift->discount, platform::Decimal(100));
}

TEST_F(OrderEngineTest, WhatTheCartPanelsRead)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    const auto tea = addProduct(2, QStringLiteral("6"));
    const auto cake = addProduct(3, QStringLiteral("7"));
    useNewComboDisplay(true);
    VQOrderManager engine;

    EXPECT_FALSE(engine.hasItem());
    EXPECT_EQ(engine.itemCount(), 0);
    EXPECT_FALSE(engine.itemAtIndex(0));
    EXPECT_EQ(engine.countOfSectionsDatas(), 1);
    EXPECT_EQ(engine.countOfRowsAtIndex(0), 0);
    EXPECT_TRUE(engine.datasFromResult().isEmpty());

    for (const auto& product : {cola, tea, cake}) {
        auto request = tap(product);
        engine.actualAddToSalesListFromSummaryItem(request);
    }
    for (std::int64_t group : {41, 42}) {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = group;
        pick.groupBatchUid = group * 10;
        pick.quantity = 1;
        pick.comboPrice = platform::Decimal(20);
        for (const auto& product : {cola, tea}) {
            auto request = std::make_shared<VQSummaryItem>(tap(product));
            request->comboGroupUid = group;
            request->groupBatchUId = group * 10;
            pick.summaryItems << request;
        }
        engine.addItemsForComboGroup(pick);
    }
    ASSERT_EQ(engine.countOfSectionsDatas(), 5);
    EXPECT_EQ(engine.countOfRowsAtIndex(0), 2);
    EXPECT_EQ(engine.countOfRowsAtIndex(1), 2);
    for (std::int64_t section : {2, 3, 4})
        EXPECT_EQ(engine.countOfRowsAtIndex(section), 0);
    EXPECT_EQ(engine.itemFromComboAtIndexPath(0, 1)->productUid, 2);
    const auto third = engine.itemFromComboAtIndexPath(4, 0);
    EXPECT_EQ(third->productUid, 3);
    EXPECT_EQ(engine.itemFromComboAtIndexPath(4, 7), third); // a line section is its own row
    EXPECT_EQ(engine.indexOfItem(*third), 2);
    EXPECT_FALSE(engine.sectionDataAtIndex(5));

    // A combo line matched in the old display is a section of its own.
    auto matched = engine.resItems();
    matched.first()->comboGroupUid = 41;
    engine.setAppliedItems(matched);
    engine.promotion->result->flushGroupedItems();
    EXPECT_EQ(engine.countOfSectionsDatas(), 5);

    VQItem unknown;
    unknown.order = 99;
    EXPECT_EQ(engine.indexOfItem(unknown), VQOrderManager::kNotFound);
    EXPECT_EQ(engine.findItemWithItemUid(third->uid), engine.itemAtIndex(2));

    // The line-detail copy finds its line by uid and number, and hands it its discount.
    VQNItem copy;
    copy.itemUid = third->uid;
    copy.order = third->order + 1;
    copy.discount = platform::Decimal(80);
    EXPECT_FALSE(engine.findItemWithNItem(copy));
    copy.order = third->order;
    const auto found = engine.findItemWithNItem(copy);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->discount, platform::Decimal(80));
    EXPECT_EQ(engine.getItemsExcludeOrderNoticeItems().size(), 3);
    EXPECT_FALSE(engine.isModifyOrderNoticeItem(*found));
}

TEST_F(OrderEngineTest, AdjustingTheResultWithoutARecompute)
{
    const auto cola = addProduct(1, QStringLiteral("5"));
    VQOrderManager engine;
    auto request = tap(cola, 3);
    engine.actualAddToSalesListFromSummaryItem(request);

    // The pay screen's whole-order discount: the total it gives is the amount, no fees here.
    EXPECT_EQ(engine.resetTotalAmountForOrderDiscount(platform::Decimal(90), dec("13.5"), {}), dec("13.5"));
    EXPECT_EQ(engine.order->netAmount, dec("13.5"));
    EXPECT_EQ(engine.fetchTaxFee(), platform::Decimal(0));
    EXPECT_EQ(engine.fetchServiceFee(), platform::Decimal(0));

    // A quantity change moved into the result's order: 3 - 3 + 1.
    VQItem before;
    before.productUid = 1;
    before.quantity = 3;
    VQItem after = before;
    after.quantity = 1;
    engine.modifyItem(after, before);
    ASSERT_EQ(engine.promotion->result->order->items.size(), 1);
    EXPECT_EQ(engine.promotion->result->order->items.first()->quantity, 1);
    // Another product: nothing changes, the result's order is set again from its copy.
    VQItem other;
    other.productUid = 2;
    engine.modifyItem(other, other);
    EXPECT_EQ(engine.promotion->result->order->items.first()->quantity, 1);

    engine.deleteOrderItem();
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(15)); // the result's amounts, summed again
    EXPECT_EQ(engine.order->discount, platform::Decimal(100));
}

} // namespace
