// Combos picked by the cashier as locked groups, the removal of combos, and
// the marks a parked order's lines get.
#include "EngineFixture.h"

#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "sale/order/VQOrderManager.h"

namespace {

class CombosTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        useNewComboDisplay(true);
        a = addProduct(1, QStringLiteral("10"));
        b = addProduct(2, QStringLiteral("6"));
        c = addProduct(3, QStringLiteral("8"));
    }

    // A pick of `combos` combos of group 41 at 19.9, each holding the given products and quantities.
    static VQOrderManager::ComboPick pick(std::int32_t combos,
                                          const QList<std::pair<std::shared_ptr<VQProduct>, double>>& perCombo,
                                          std::int64_t comboGroupUid = 41)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = comboGroupUid;
        pick.groupBatchUid = VQNRandomDigitManager::simpleRandomDigit();
        pick.quantity = combos;
        pick.comboPrice = dec("19.9");
        for (const auto& [product, quantity] : perCombo) {
            auto request = std::make_shared<VQSummaryItem>(tap(product, quantity));
            request->comboGroupUid = comboGroupUid;
            request->groupBatchUId = pick.groupBatchUid;
            request->package = std::make_shared<VQItemPackage>();
            request->package->promotionComboGroupUId = comboGroupUid;
            request->package->groupBatchUId = pick.groupBatchUid;
            request->package->qty = combos;
            request->package->sellPrice = pick.comboPrice;
            request->package->price = pick.comboPrice * platform::Decimal(combos);
            pick.summaryItems << request;
        }
        return pick;
    }

    // Quantities by product over lines of one batch.
    static QList<double> quantities(const VQOrderManager::Items& lines, std::int64_t batch)
    {
        QList<double> found;
        for (const auto& line : lines)
            if (line->groupBatchUId == batch)
                found << line->quantity;
        return found;
    }

    std::shared_ptr<VQProduct> a, b, c;
};

TEST_F(CombosTest, APickBecomesOneGroupAndCombosComeAndGo)
{
    VQOrderManager engine;
    auto twoCombos = pick(2, {{a, 1}, {b, 2}});
    const std::int64_t batch = twoCombos.groupBatchUid;
    engine.addItemsForComboGroup(twoCombos);
    auto& groups = engine.promotion->lockPromotionComboGroups;
    ASSERT_EQ(groups.size(), 1);
    const auto group = groups.first();
    EXPECT_EQ(group->multiple, 2);
    EXPECT_EQ(quantities(group->items, batch), (QList<double>{2, 4}));
    EXPECT_EQ(quantities(engine.originalItems, batch), (QList<double>{2, 4}));
    EXPECT_TRUE(engine.order->items.isEmpty()); // batch lines live in their group

    engine.modifyLockPromotionComboGroup(*group, -1);
    EXPECT_EQ(group->multiple, 1);
    EXPECT_EQ(quantities(group->items, batch), (QList<double>{1, 2}));
    EXPECT_EQ(quantities(engine.originalItems, batch), (QList<double>{1, 2}));
    for (const auto& line : group->items + engine.originalItems) {
        EXPECT_EQ(line->package->qty, 1);
        EXPECT_EQ(line->package->price, dec("19.9"));
    }

    // Down to none: the group stays until it is removed.
    engine.modifyLockPromotionComboGroup(*group, -1);
    EXPECT_EQ(group->multiple, 0);
    EXPECT_EQ(quantities(group->items, batch), (QList<double>{0, 0}));
    engine.removeLockPromotionComboGroup(*group);
    EXPECT_TRUE(groups.isEmpty());
    EXPECT_TRUE(quantities(engine.originalItems, batch).isEmpty());
}

TEST_F(CombosTest, AWeighedQuantityPerComboChangesByWholeUnits)
{
    VQOrderManager engine;
    auto weighed = pick(2, {{a, 1.5}});
    engine.addItemsForComboGroup(weighed);
    const auto group = engine.promotion->lockPromotionComboGroups.first();
    EXPECT_EQ(group->items.first()->quantity, 3);
    engine.modifyLockPromotionComboGroup(*group, -1);
    EXPECT_EQ(group->items.first()->quantity, 2);
}

TEST_F(CombosTest, TheSamePickTwiceRaisesTheGroup)
{
    struct Case {
        const char* name;
        std::int64_t comboGroupUid;
        bool sameProducts;
        qsizetype groups;
        std::int64_t firstMultiple;
    };
    const Case cases[] = {
        {"same products", 41, true, 1, 2},
        {"other products", 41, false, 2, 1},
        {"combo group 0 never matches", 0, true, 2, 1},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.name);
        VQOrderManager engine;
        auto first = pick(1, {{a, 1}, {b, 2}}, kase.comboGroupUid);
        engine.addItemsForComboGroup(first);
        auto second = kase.sameProducts ? pick(1, {{a, 1}, {b, 2}}, kase.comboGroupUid)
                                        : pick(1, {{a, 1}, {c, 2}}, kase.comboGroupUid);
        engine.addItemsForComboGroup(second);
        const auto& groups = engine.promotion->lockPromotionComboGroups;
        ASSERT_EQ(groups.size(), kase.groups);
        EXPECT_EQ(groups.first()->multiple, kase.firstMultiple);
        if (kase.groups == 1) {
            EXPECT_EQ(quantities(groups.first()->items, first.groupBatchUid), (QList<double>{2, 4}));
        }
    }
}

TEST_F(CombosTest, RemovingOneComboOfAGroup)
{
    VQOrderManager engine;
    auto three = pick(3, {{a, 1}});
    engine.addItemsForComboGroup(three);
    auto other = pick(1, {{c, 1}}, 42);
    engine.addItemsForComboGroup(other);
    const auto group = engine.promotion->lockPromotionComboGroups.first();

    engine.deleteLastSetPromotionWithGroupUid(41);
    EXPECT_EQ(group->multiple, 2);
    EXPECT_EQ(group->items.first()->quantity, 2);
    EXPECT_EQ(quantities(engine.originalItems, three.groupBatchUid), (QList<double>{2}));

    // A group of one combo goes as a whole.
    engine.deleteLastSetPromotionWithGroupUid(42);
    EXPECT_EQ(engine.promotion->lockPromotionComboGroups.size(), 1);
    EXPECT_TRUE(quantities(engine.originalItems, other.groupBatchUid).isEmpty());

    // Every combo of a group.
    engine.deleteSetPromotionsWithGroupUid(41);
    EXPECT_TRUE(engine.promotion->lockPromotionComboGroups.isEmpty());
    EXPECT_TRUE(engine.originalItems.isEmpty());
}

TEST_F(CombosTest, TakingQuantitiesOutOfTheEnteredLines)
{
    VQOrderManager engine;
    auto entered = [&](double quantity, int discount) {
        auto line = engine.createItemFromSummaryItem(tap(a, quantity, discount));
        return line;
    };
    engine.originalItems = {entered(2, 100), entered(4, 90)}; // equal in remarks, not in discount

    auto five = entered(5, 100);
    engine.deleteItemsInOriginalItems({five});
    ASSERT_EQ(engine.originalItems.size(), 1);
    EXPECT_EQ(engine.originalItems.first()->quantity, 1);
    EXPECT_EQ(five->quantity, 0);

    // Nothing equal: the list stays and the quantity is left over.
    auto other = engine.createItemFromSummaryItem(tap(b, 3));
    engine.deleteItemsInOriginalItems({other});
    EXPECT_EQ(engine.originalItems.size(), 1);
    EXPECT_EQ(other->quantity, 3);
}

TEST_F(CombosTest, GroupsFormedAgainFromTheirLines)
{
    ASSERT_TRUE(insertRow(QStringLiteral("promotion_combo_group"), {{QStringLiteral("uid"), QStringLiteral("41")},
                                                                   {QStringLiteral("rule_uid"), QStringLiteral("50")},
                                                                   {QStringLiteral("combo_price"), QStringLiteral("19.9")}}));
    VQOrderManager engine;
    auto line = [&](const std::shared_ptr<VQProduct>& product, std::int64_t group, std::int64_t batch) {
        auto item = engine.createItemFromSummaryItem(tap(product));
        item->comboGroupUid = group;
        item->groupBatchUId = batch;
        return item;
    };
    // Two batches of one combo group, and a line of a combo that no longer exists.
    engine.addComboItem({line(a, 41, 7), line(b, 41, 7), line(a, 41, 8), line(c, 99, 9)});
    const auto& groups = engine.promotion->lockPromotionComboGroups;
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0)->items.size(), 2);
    EXPECT_EQ(groups.at(1)->items.size(), 1);
    for (const auto& group : groups) {
        EXPECT_EQ(group->multiple, 1);
        EXPECT_EQ(group->comboPrice, dec("19.9"));
    }
}

TEST_F(CombosTest, ManualDiscountMarkAndTimedServicesOfAParkedOrder)
{
    VQItem manual;
    manual.discountType = 1;
    manual.discount = platform::Decimal(80);
    manual.productSellingPrice = platform::Decimal(50);
    VQOrderManager::processItemManualDiscount(manual);
    VQOrderManager::processItemManualDiscount(manual); // only once
    EXPECT_EQ(manual.discountTypes, QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT")});
    ASSERT_EQ(manual.discountDetails.size(), 1);
    EXPECT_EQ(manual.discountDetails.first()->discountRate, platform::Decimal(80));
    EXPECT_EQ(manual.discountDetails.first()->discountAmount, platform::Decimal(10));

    VQItem promoted = manual;
    promoted.discountTypes.clear();
    promoted.discountDetails.clear();
    promoted.promotionUid = 9;
    VQOrderManager::processItemManualDiscount(promoted);
    EXPECT_TRUE(promoted.discountTypes.isEmpty());

    // Beauty edition: product 1 is a timed service.
    VQNTradeVersionControl::setVersion(6);
    ASSERT_TRUE(insertRow(QStringLiteral("product_common_attribute"),
                          {{QStringLiteral("productUid"), QStringLiteral("1")}, {QStringLiteral("isTiming"), 1}}));
    VQOrderManager engine;
    VQOrder parked;
    parked.items << engine.createItemFromSummaryItem(tap(b, 1)) << engine.createItemFromSummaryItem(tap(a, 1))
                 << engine.createItemFromSummaryItem(tap(a, 2));
    VQOrderManager::processItemManualCountHandle(parked);
    ASSERT_EQ(parked.items.size(), 2);
    EXPECT_EQ(parked.items.at(0)->productUid, 1);
    EXPECT_EQ(parked.items.at(0)->quantity, 3);
    EXPECT_EQ(parked.items.at(1)->productUid, 2);
    EXPECT_EQ(parked.netAmount, platform::Decimal(36));
}

} // namespace
