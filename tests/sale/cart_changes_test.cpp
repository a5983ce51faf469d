// Changing quantities of cart lines, removing lines and combo batches, and
// rebuilding the cart when the member leaves the sale.
#include "EngineFixture.h"

#include "members/VQMember.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

namespace {

class CartChangesTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        a = addProduct(1, QStringLiteral("10"));
        b = addProduct(2, QStringLiteral("6"));
        c = addProduct(3, QStringLiteral("8"));
    }

    static void add(VQOrderManager& engine, const std::shared_ptr<VQProduct>& product, double quantity,
                    int discount = 100, const QString& remark = QString())
    {
        auto request = tap(product, quantity, discount);
        request.remark = remark;
        engine.actualAddToSalesListFromSummaryItem(request);
    }

    // The cart as shown: product, quantity and discount of each line.
    static QStringList cart(const VQOrderManager& engine)
    {
        QStringList shown;
        for (const auto& line : engine.resItems())
            shown << QStringLiteral("%1x%2@%3").arg(line->productUid).arg(line->quantity).arg(line->discount.stringValue());
        return shown;
    }

    static VQOrderManager::ComboPick pick(const std::shared_ptr<VQProduct>& product, std::int64_t batch)
    {
        VQOrderManager::ComboPick pick;
        pick.comboGroupUid = 41;
        pick.groupBatchUid = batch;
        pick.quantity = 1;
        pick.comboPrice = platform::Decimal(15);
        auto request = std::make_shared<VQSummaryItem>(tap(product));
        request->comboGroupUid = 41;
        request->groupBatchUId = batch;
        request->package = std::make_shared<VQItemPackage>();
        request->package->qty = 1;
        request->package->sellPrice = pick.comboPrice;
        pick.summaryItems << request;
        return pick;
    }

    std::shared_ptr<VQProduct> a, b, c;
};

TEST_F(CartChangesTest, PlusMinusAndDown)
{
    VQOrderManager engine;
    add(engine, a, 2);
    add(engine, b, 1);
    engine.traverseItem(engine.itemAtIndex(0), 1);
    EXPECT_EQ(cart(engine), (QStringList{"1x3@100", "2x1@100"}));
    engine.traverseItem(engine.itemAtIndex(0), -2);
    EXPECT_EQ(cart(engine), (QStringList{"1x1@100", "2x1@100"}));
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(16));

    // Down to nothing: the line leaves the cart.
    engine.traverseItem(engine.itemAtIndex(0), -1);
    EXPECT_EQ(cart(engine), (QStringList{"2x1@100"}));
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(6));

    // A change of 0 still carries the edited values into the lists.
    const auto line = engine.itemAtIndex(0);
    line->remark = QStringLiteral("打包");
    engine.traverseItem(line, 0);
    ASSERT_EQ(engine.originalItems.size(), 1);
    EXPECT_EQ(engine.originalItems.first()->remark, QStringLiteral("打包"));
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(6));
}

TEST_F(CartChangesTest, TwoManualDiscountsOfOneProduct)
{
    VQOrderManager engine;
    add(engine, a, 1, 90);
    add(engine, a, 1, 80);
    ASSERT_EQ(engine.itemCount(), 2);
    engine.traverseItem(engine.itemAtIndex(0), 1);
    // One order line at the later line's discount; the entered lines stay apart, each at its own rate.
    ASSERT_EQ(engine.order->items.size(), 1);
    EXPECT_EQ(engine.order->items.first()->quantity, 3);
    EXPECT_EQ(engine.order->items.first()->discount, platform::Decimal(80));
    ASSERT_EQ(engine.originalItems.size(), 2);
    EXPECT_EQ(engine.originalItems.at(0)->discount, platform::Decimal(90));
    EXPECT_EQ(engine.originalItems.at(1)->discount, platform::Decimal(80));
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(26)); // 2 × 9 + 8
}

TEST_F(CartChangesTest, ChangesDissolveOldDisplayGroupsOnly)
{
    for (const bool newDisplay : {false, true}) {
        SCOPED_TRACE(newDisplay ? "new display" : "old display");
        useNewComboDisplay(newDisplay);
        VQOrderManager engine;
        add(engine, c, 1);
        auto combo = pick(a, newDisplay ? 70 : 0);
        engine.addItemsForComboGroup(combo);
        engine.traverseItem(engine.itemAtIndex(0), 1);
        EXPECT_EQ(engine.promotion->lockPromotionComboGroups.size(), newDisplay ? 1 : 0);
        EXPECT_EQ(cart(engine).first(), QStringLiteral("3x2@100"));
    }
}

TEST_F(CartChangesTest, RemovingLines)
{
    useNewComboDisplay(true);
    VQOrderManager engine;
    add(engine, a, 1, 90);
    add(engine, a, 1, 100);
    add(engine, b, 1);
    auto combo = pick(c, 70);
    engine.addItemsForComboGroup(combo);
    ASSERT_EQ(cart(engine), (QStringList{"1x1@90", "1x1@100", "2x1@100"}));

    // By its number: the twin at the other discount stays.
    engine.removeItem(engine.itemAtIndex(0));
    EXPECT_EQ(cart(engine), (QStringList{"1x1@100", "2x1@100"}));

    // A number no line carries removes nothing, but the cart is priced again.
    auto stranger = engine.itemAtIndex(0)->copy();
    stranger->order = 42;
    engine.deleteItem(*stranger);
    EXPECT_EQ(cart(engine), (QStringList{"1x1@100", "2x1@100"}));

    // A batch line takes its group and batch; the other lines stay.
    const auto batchLine = engine.promotion->lockPromotionComboGroups.first()->items.first();
    engine.removeItem(batchLine);
    EXPECT_TRUE(engine.promotion->lockPromotionComboGroups.isEmpty());
    for (const auto& line : engine.originalItems)
        EXPECT_EQ(line->groupBatchUId, 0);
    EXPECT_EQ(engine.order->items.size(), 2);

    engine.removeItem(engine.itemAtIndex(1));
    engine.removeItem(engine.itemAtIndex(0));
    EXPECT_FALSE(engine.hasItem());
    EXPECT_EQ(engine.order->netAmount, platform::Decimal(0));
}

TEST_F(CartChangesTest, RemovingATimePricedLineForgetsOnlyItsPrice)
{
    const QString today = platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd"));
    const QVariantMap entry{{QStringLiteral("CurrentProductDatetimeKey"), today},
                            {QStringLiteral("CurrentProductPriceKey"), QStringLiteral("10")}};
    platform::UserDefaults::standard().set(QStringLiteral("CurrentProductInfoKey"),
                                           QVariantMap{{QStringLiteral("1"), entry}, {QStringLiteral("2"), entry}});
    VQOrderManager engine;
    add(engine, a, 1);
    engine.removeItem(engine.itemAtIndex(0));
    const QVariantMap left = platform::UserDefaults::standard().dictionary(QStringLiteral("CurrentProductInfoKey"));
    EXPECT_EQ(left.keys(), QStringList{QStringLiteral("2")});
}

TEST_F(CartChangesTest, SeveralLinesAtOnceEqualOneByOne)
{
    auto fill = [&](VQOrderManager& engine) {
        add(engine, a, 2);
        add(engine, b, 1, 90);
        add(engine, c, 3, 100, QStringLiteral("少冰"));
        add(engine, a, 1, 80);
        add(engine, b, 2);
    };
    VQOrderManager together;
    fill(together);
    VQOrderManager oneByOne;
    fill(oneByOne);
    ASSERT_EQ(cart(together), cart(oneByOne));

    // Lines 1 and 3 of the cart; one by one from the back, so no later number moves.
    together.removeItems({together.itemAtIndex(1), together.itemAtIndex(3)});
    oneByOne.deleteItem(*oneByOne.itemAtIndex(3));
    oneByOne.deleteItem(*oneByOne.itemAtIndex(1));
    oneByOne.order = oneByOne.promotion->result->originalOrder->copy();
    oneByOne.updateOrderAmount(*oneByOne.order);

    EXPECT_EQ(cart(together), cart(oneByOne));
    EXPECT_EQ(together.order->netAmount, oneByOne.order->netAmount);
    ASSERT_EQ(together.originalItems.size(), oneByOne.originalItems.size());
    for (qsizetype i = 0; i < together.originalItems.size(); ++i) {
        EXPECT_TRUE(together.originalItems.at(i)->isEqualToItem(*oneByOne.originalItems.at(i)));
        EXPECT_EQ(together.originalItems.at(i)->quantity, oneByOne.originalItems.at(i)->quantity);
    }
    EXPECT_EQ(together.itemCount(), 3);
}

TEST_F(CartChangesTest, DetachingTheMemberKeepsAManualDiscount)
{
    VQOrderManager engine;
    auto member = std::make_shared<VQMember>();
    member->discount = platform::Decimal(95);
    engine.setMember(member);
    add(engine, a, 2);
    add(engine, b, 1, 90);
    engine.setMember(nullptr);
    engine.updateOrderAmount();
    EXPECT_EQ(cart(engine), (QStringList{"1x2@100", "2x1@90"}));
    EXPECT_EQ(engine.order->netAmount, dec("25.4"));
    // New numbers in the order of the lines.
    EXPECT_EQ(engine.itemAtIndex(0)->order, 0);
    EXPECT_EQ(engine.itemAtIndex(1)->order, 1);
}

} // namespace
