#include "EngineFixture.h"

#include "fees/VQNUniversalPayMethod.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQOrder.h"

namespace {

// A line of a combo pick taken `combos` times.
std::shared_ptr<VQItem> comboLine(std::int64_t productUid, double quantity, double combos, const QString& remark = {})
{
    auto item = EngineTest::line(productUid, quantity, "5", "100", remark);
    item->comboGroupUid = 9;
    item->package = std::make_shared<VQItemPackage>();
    item->package->qty = combos;
    return item;
}

std::shared_ptr<VQPromotionResult> priced(const Items& cart)
{
    for (qsizetype i = 0; i < cart.size(); ++i)
        cart[i]->order = i;
    VQOrder order;
    for (const auto& line : cart)
        order.items.append(line->copy());
    VQPromotion engine;
    return engine.applyTo(order, cart, cart, false);
}

} // namespace

using ComboCopyTest = EngineTest;

TEST_F(ComboCopyTest, ComboPackageAndPerComboQuantity)
{
    VQPromotionComboGroup group;
    group.uid = 31;
    group.ruleUid = 3;
    group.comboName = QStringLiteral("套餐");
    group.comboPrice = dec("25");
    const auto package = VQComboControl::comboInfoForItemWithCombo(group, 3, 777);
    EXPECT_EQ(package->price, dec("75"));
    EXPECT_EQ(package->sellPrice, dec("25"));
    EXPECT_EQ(package->groupPromotionRuleUid, 3);
    EXPECT_EQ(package->promotionComboGroupUId, 31);
    EXPECT_EQ(package->groupBatchUId, 777);
    EXPECT_DOUBLE_EQ(package->qty, 3);

    EXPECT_DOUBLE_EQ(VQComboControl::getLockItemQuantityForSingleComboWithItem(*comboLine(1, 6, 3)), 2);
    // No package: the line counts as one combo, never a division by zero.
    EXPECT_DOUBLE_EQ(VQComboControl::getLockItemQuantityForSingleComboWithItem(*line(1, 4, "5")), 4);

    VQNLockPromotionComboGroup locked;
    EXPECT_EQ(VQComboControl::groupBatchUidFromCombo(locked), 0);
    locked.items = {comboLine(1, 2, 2), comboLine(2, 2, 2)};
    locked.items[0]->groupBatchUId = 5;
    locked.items[1]->groupBatchUId = 6;
    EXPECT_EQ(VQComboControl::groupBatchUidFromCombo(locked), 6);
}

TEST_F(ComboCopyTest, LockedPicksCompareByLinesAndQuantityPerCombo)
{
    struct Case {
        const char* name;
        Items first;
        Items second;
        bool same;
    };
    const Case cases[] = {
        {"other order, other multiple", {comboLine(1, 2, 2), comboLine(2, 4, 2)}, {comboLine(2, 2, 1), comboLine(1, 1, 1)},
         true},
        {"one quantity per combo differs", {comboLine(1, 2, 2), comboLine(2, 4, 2)},
         {comboLine(1, 1, 1), comboLine(2, 1, 1)}, false},
        {"other remark", {comboLine(1, 1, 1, QStringLiteral("a"))}, {comboLine(1, 1, 1, QStringLiteral("b"))}, false},
        {"different counts", {comboLine(1, 1, 1)}, {comboLine(1, 1, 1), comboLine(1, 1, 1)}, false},
        {"one line serves two", {comboLine(1, 1, 1), comboLine(1, 1, 1)}, {comboLine(1, 1, 1), comboLine(3, 1, 1)},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VQComboControl::isSameItemsWithItems1(c.first, c.second), c.same) << c.name;
}

TEST_F(ComboCopyTest, ResultCopiesKeepTheirOwnLinesAndShareBundles)
{
    const Items cart{line(1001, 2, "10"), line(1002, 1, "5")};
    const auto result = priced(cart);
    auto bundle = std::make_shared<VQPromotionManualBundle>();
    bundle->item = line(1003, 1, "4");
    bundle->discount = dec("50");
    result->manualBundles.append(bundle);
    VQNUniversalPayMethod card;
    card.surcharge = dec("8");
    result->computeExtraChargeWithUniversalPayMethod(card); // 8 % of 25
    result->removeItem(*line(1001, 1, "10"));

    const auto copy = result->copy();
    EXPECT_EQ(copy->netAmount, dec("27"));
    EXPECT_EQ(copy->extraCharge, dec("2"));
    EXPECT_EQ(copy->extraChargeRate, dec("8"));
    ASSERT_EQ(copy->manualBundles.size(), 1);
    EXPECT_EQ(copy->manualBundles[0], bundle);
    // The pool as it stands now, not as first given.
    ASSERT_EQ(copy->order->items.size(), 2);
    EXPECT_DOUBLE_EQ(copy->order->items[0]->quantity, 1);
    ASSERT_EQ(copy->appliedItems.size(), result->appliedItems.size());
    EXPECT_NE(copy->appliedItems[0], result->appliedItems[0]);
    copy->appliedItems[0]->quantity = 9;
    copy->orderOriginalItems[0]->quantity = 9;
    EXPECT_DOUBLE_EQ(result->appliedItems[0]->quantity, 2);
    EXPECT_DOUBLE_EQ(result->orderOriginalItems[0]->quantity, 2);
    // Taking the charge off the copy leaves the result's.
    copy->removeExtraCharge();
    EXPECT_EQ(result->netAmount, dec("27"));

    const auto fresh = result->deepcopy();
    EXPECT_DOUBLE_EQ(fresh->order->items[0]->quantity, 2) << "starts from the order as first given";
    EXPECT_EQ(fresh->manualBundles.size(), 1);
    EXPECT_EQ(fresh->extraCharge, platform::Decimal::zero());

    // The net amount of a fresh application (with the 1003 bundle) without one unit of 1001; the
    // result itself stays as it was.
    EXPECT_EQ(result->netAmountExceptItems({}), dec("27"));
    EXPECT_EQ(result->netAmountExceptItems({line(1001, 1, "10")}), dec("17"));
    EXPECT_EQ(result->netAmount, dec("27"));
    EXPECT_DOUBLE_EQ(result->order->items[0]->quantity, 1);
}
