// What the order engine hands to its promotion engine (locked combo groups,
// shopping cards, the point-exchange map, the pass-product question), the
// cart lines set from outside, a web-shop notice priced at its own total, the
// pay method's surcharge, and parked orders priced on a short-lived engine.
#include "EngineFixture.h"

#include "fees/VQNUniversalPayMethod.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQMember.h"
#include "members/VQShoppingCard.h"
#include "orders/VQOrderNotice.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductManager.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <functional>

namespace enginecallstest {

class EngineCallsTest : public EngineTest {
public:
    void TearDown() override
    {
        VQNHangOrderControl::setComputation(nullptr);
        VQPassProductManager::sharedInstance().clear();
        EngineTest::TearDown();
    }

    static std::shared_ptr<VQMember> member(const char* points = "0")
    {
        auto made = std::make_shared<VQMember>();
        made->uid = 501;
        made->discount = platform::Decimal(100);
        made->point = dec(points);
        return made;
    }

    // One combo of group `comboGroupUid` holding one unit of each product.
    static VQOrderManager::ComboPick oneCombo(std::int64_t comboGroupUid,
                                              const QList<std::shared_ptr<VQProduct>>& products)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = comboGroupUid;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = 1;
        pick.comboPrice = dec("9.9");
        for (const auto& product : products) {
            auto request = std::make_shared<VQSummaryItem>(tap(product));
            request->comboGroupUid = comboGroupUid;
            request->groupBatchUId = pick.groupBatchUid;
            request->package = std::make_shared<VQItemPackage>();
            request->package->promotionComboGroupUId = comboGroupUid;
            request->package->groupBatchUId = pick.groupBatchUid;
            request->package->qty = 1;
            request->package->sellPrice = pick.comboPrice;
            request->package->price = pick.comboPrice;
            pick.summaryItems << request;
        }
        return pick;
    }

    static void exec(const QString& sql, const QVariantList& args = {})
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql, args)) << qPrintable(sql); });
    }
};

TEST_F(EngineCallsTest, LockedGroupsAreKeptByThePromotionEngine)
{
    useNewComboDisplay(true);
    const auto a = addProduct(1, QStringLiteral("10"));
    const auto b = addProduct(2, QStringLiteral("6"));
    VQOrderManager engine;
    auto first = oneCombo(41, {a});
    auto second = oneCombo(41, {b}); // same combo group, other lines: a group of its own
    engine.addItemsForComboGroup(first);
    engine.addItemsForComboGroup(second);
    const auto& groups = engine.promotion->lockPromotionComboGroups;
    ASSERT_EQ(groups.size(), 2);
    const auto secondLine = groups.at(1)->items.first();

    // A line of a group is the group's own object; an unknown uid gives a new empty line.
    EXPECT_EQ(engine.itemFromLockPromotionComboGroupsWithItemUid(secondLine->uid), secondLine);
    const auto unknown = engine.itemFromLockPromotionComboGroupsWithItemUid(987654);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->uid, 0);

    // Only the first group of the combo group goes.
    engine.removeFromLockPromotionComboGroup(41);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->groupBatchUid, second.groupBatchUid);

    // Clearing the cart drops every group and the notice data of the engine.
    engine.promotion->orderNoticeAmount = dec("12");
    engine.clearItems();
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_EQ(engine.promotion->orderNoticeAmount, dec("0"));
    EXPECT_EQ(engine.itemCount(), 0);
}

TEST_F(EngineCallsTest, TheSaleShoppingCardsJoinEveryRun)
{
    // Product 1 at 80 % for holders of shopping card rule 500, when the cards may be chosen (flag 174).
    const auto cola = addProduct(1, QStringLiteral("10"));
    setConfig(174, QStringLiteral("1"));
    exec(QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,`enabled`,"
                        "`useType`,`shoppingCardRuleUserId`,`shoppingCardRuleUid`) "
                        "values('1','PromotionProductDiscount','card rule','2020-01-01 00:00:00',"
                        "'2099-12-31 23:59:59',1,2,1,'500')"));
    exec(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`,"
                        "`promotionProductSelectionRuleUid`) values('11','1','1','80','0')"));

    auto card = std::make_shared<VQShoppingCard>();
    card->ShoppingCardRuleUid = 500;
    card->balance = dec("100");
    VQOrderManager engine;
    engine.setMember(member());
    engine.setCustomerShoppingCardList(VQOrderManager::Cards{card});
    auto request = tap(cola, 2);
    engine.actualAddToSalesListFromSummaryItem(request);
    EXPECT_EQ(engine.orderNetAmount(), dec("16"));

    // A new sale forgets the cards: the next run prices at the full price.
    engine.resetManagerData();
    auto again = tap(cola, 2);
    engine.actualAddToSalesListFromSummaryItem(again);
    EXPECT_EQ(engine.orderNetAmount(), dec("20"));
}

TEST_F(EngineCallsTest, PointsBuyExchangeProductsThroughTheEngine)
{
    // 100 points buy one unit of product 1; the member holds 250.
    const auto cola = addProduct(1, QStringLiteral("5"));
    ASSERT_TRUE(insertRow(QStringLiteral("customer_point_rule"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                                 {QStringLiteral("enablePointExchange"), 1},
                                                                 {QStringLiteral("pointExchangeType"), 2}}));
    ASSERT_TRUE(insertRow(QStringLiteral("customer_point_exchange_product"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")},
                           {QStringLiteral("pointExchangeOneProduct"), QStringLiteral("100")}}));
    VQOrderManager engine;
    engine.setMember(member("250"));
    ASSERT_TRUE(engine.popupCustomerPointExchangeProductUI);
    engine.isCustomerPointExchangeProductStatus = true; // the cashier said yes
    auto request = tap(cola, 3);
    engine.actualAddToSalesListFromSummaryItem(request);

    double exchanged = 0;
    for (const auto& line : engine.resItems())
        if (line->isPointExchange)
            exchanged += line->quantity;
    EXPECT_EQ(exchanged, 2);
    EXPECT_EQ(engine.orderNetAmount(), dec("5")); // one unit paid

    // Without a map the run exchanges nothing.
    engine.setCustomerPointExchangeProductMap(std::nullopt);
    engine.refreshComputePromotion();
    EXPECT_EQ(engine.orderNetAmount(), dec("15"));
}

TEST_F(EngineCallsTest, ThePassProductQuestionIsAskedThroughTheEngine)
{
    const auto product = addProduct(1001, QStringLiteral("10"));
    auto definition = std::make_shared<VQPassProduct>();
    definition->uid = 900;
    definition->productUid = 1001;
    definition->price = dec("50");
    definition->times = 10;
    VQPassProductManager::setBuyPassProductMap({{900, definition}});
    auto pass = std::make_shared<VQCustomerPassProduct>();
    pass->uid = 1;
    pass->passProductUid = 900;
    pass->availableTimes = 5;
    pass->buyPrice = platform::Decimal::notANumber(); // priced by its definition: 5 a use
    VQPassProductManager::sharedInstance().setCustomerPassproductUsage(1, {false, 0, true});
    VQPassProductManager::setAvailableCustomerPassProductList({pass});

    VQOrderManager engine;
    int asked = 0;
    std::function<void(bool)> reply;
    engine.setPopNoticeUsePassProductBlock([&](std::function<void(bool)> answer) {
        ++asked;
        reply = std::move(answer);
    });
    engine.setMember(member());
    auto request = tap(product, 2);
    engine.actualAddToSalesListFromSummaryItem(request);
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(engine.orderNetAmount(), dec("20"));
    reply(true);
    engine.refreshComputePromotion();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine.orderNetAmount(), dec("10")); // two uses at 5 each
}

TEST_F(EngineCallsTest, LinesSetFromOutsideShowUntilTheNextRecompute)
{
    const auto a = addProduct(1, QStringLiteral("5"));
    const auto b = addProduct(2, QStringLiteral("6"));
    VQOrderManager engine;
    auto first = tap(a);
    auto second = tap(b);
    engine.actualAddToSalesListFromSummaryItem(first);
    engine.actualAddToSalesListFromSummaryItem(second);
    ASSERT_EQ(engine.itemCount(), 2);

    const auto kept = engine.resItems().at(1);
    engine.setResItems({kept});
    EXPECT_EQ(engine.itemCount(), 1);
    EXPECT_EQ(engine.itemAtIndex(0), kept);
    EXPECT_EQ(engine.orderNetAmount(), dec("11")); // nothing repriced

    engine.refreshComputePromotion();
    EXPECT_EQ(engine.itemCount(), 2);
}

TEST_F(EngineCallsTest, ANoticeIsPricedAtItsOwnTotal)
{
    const auto a = addProduct(1, QStringLiteral("30"));
    const auto b = addProduct(2, QStringLiteral("40"));
    VQOrderManager engine;
    for (auto request : {tap(a, 2), tap(b)}) {
        auto line = engine.createItemFromSummaryItem(request);
        line->discountTypes = {QStringLiteral("PROMOTION_GIFT")};
        engine.addItemToShoppingCart(line);
    }
    VQOrderNotice notice;
    notice.totalAmount = 88.5;
    engine.order->discount = dec("90");
    engine.updateNetworkOrderAmount(*engine.order, &notice);

    EXPECT_EQ(engine.order->netAmount, dec("88.5"));
    EXPECT_EQ(engine.order->netProfit, dec("88.5") - engine.promotion->result->totalCost);
    EXPECT_EQ(engine.order->discount, dec("100"));
    ASSERT_EQ(engine.itemCount(), 2);
    for (const auto& line : engine.resItems())
        EXPECT_TRUE(engine.isModifyOrderNoticeItem(*line));
    // The marks of the last run stay on the lines in this path.
    EXPECT_EQ(engine.originalItems.first()->discountTypes, QStringList{QStringLiteral("PROMOTION_GIFT")});
}

TEST_F(EngineCallsTest, OnlyTheLastSurchargeStaysInTheAmount)
{
    const auto a = addProduct(1, QStringLiteral("100"));
    VQOrderManager engine;
    auto request = tap(a);
    engine.actualAddToSalesListFromSummaryItem(request);
    const auto base = engine.orderNetAmount();
    EXPECT_EQ(engine.extraCharge(), dec("0"));

    VQNUniversalPayMethod card;
    card.payMethodCode = 6;
    card.surcharge = dec("3");
    VQNUniversalPayMethod other;
    other.payMethodCode = 7;
    other.surcharge = dec("5");
    engine.computeExtraChargeWithUniversalPayMethod(other);
    const auto otherAlone = engine.orderNetAmount();
    ASSERT_GT(engine.extraCharge(), dec("0"));

    engine.computeExtraChargeWithUniversalPayMethod(card);
    engine.computeExtraChargeWithUniversalPayMethod(other);
    EXPECT_EQ(engine.orderNetAmount(), otherAlone);
    EXPECT_EQ(engine.extraChargeRate(), dec("5"));
    EXPECT_EQ(engine.orderNetAmount(), base + engine.extraCharge());

    engine.removeExtraCharge();
    engine.removeExtraCharge();
    EXPECT_EQ(engine.orderNetAmount(), base);
    engine.computeExtraChargeWithUniversalPayMethod(card);
    engine.refreshComputePromotion(); // a new run has no surcharge
    EXPECT_EQ(engine.extraCharge(), dec("0"));
    EXPECT_EQ(engine.extraChargeRate(), dec("0"));
    EXPECT_EQ(engine.orderNetAmount(), base);
}

TEST_F(EngineCallsTest, ParkedOrdersArePricedByTheInstalledEngine)
{
    const auto a = addProduct(1, QStringLiteral("5"));
    const auto b = addProduct(2, QStringLiteral("6"));
    VQHangOrder parked;
    {
        VQOrderManager maker;
        for (auto request : {tap(a, 2), tap(b)})
            parked.items << maker.createItemFromSummaryItem(request);
    }
    EXPECT_EQ(VQNHangOrderControl::computeHangOrder(parked), nullptr); // nothing installed

    VQNHangOrderControl::setComputation(&VQOrderManager::computeHangOrder);
    const auto priced = VQNHangOrderControl::computeHangOrder(parked);
    ASSERT_TRUE(priced);
    EXPECT_EQ(priced->netAmount, dec("16"));
    EXPECT_EQ(priced->items.size(), 2);
    EXPECT_EQ(parked.items.first()->quantity, 2); // the parked lines stay as they were
}

} // namespace enginecallstest
