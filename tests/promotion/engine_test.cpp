#include "EngineFixture.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQNPromotionRedemptionProcessor.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBackProcessor.h"
#include "promotion/VQPromotionCombosProcessor.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionDiscountProcessor.h"
#include "promotion/VQPromotionMemberProcessor.h"
#include "promotion/VQPromotionProcessor.h"
#include "promotion/VQPromotionResult.h"
#include "platform/dispatch/Clock.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QSet>

namespace {

// Prices the cart with a fresh engine: the lines take their cart positions in list order.
std::shared_ptr<VQPromotionResult> price(VQPromotion& engine, const Items& cart)
{
    for (qsizetype i = 0; i < cart.size(); ++i)
        cart[i]->order = i;
    VQOrder order;
    order.uid = 42;
    for (const auto& line : cart)
        order.items.append(line->copy());
    return engine.applyTo(order, cart, cart, false);
}

std::shared_ptr<VQPromotionResult> price(const Items& cart)
{
    VQPromotion engine;
    return price(engine, cart);
}

const QStringList kPlainOrder{
    QStringLiteral("ITEM_MANUAL_DISCOUNT"),         QStringLiteral("PROMOTION_GIFT"),
    QStringLiteral("PROMOTION_COMBO"),              QStringLiteral("PROMOTION_PRODUCT_HALF_PRICE"),
    QStringLiteral("PROMOTION_PRODUCT_DISCOUNT"),   QStringLiteral("PROMOTION_GRADIENT_DISCOUNT"),
    QStringLiteral("PROMOTION_PRODUCT_REDEMPTION"), QStringLiteral("CUSTOMER_DISCOUNT"),
    QStringLiteral("PROMOTION_CASH_BACK"),          QStringLiteral("ENTIRE_DISCOUNT")};

} // namespace

using EngineRunTest = EngineTest;

TEST_F(EngineRunTest, SelectedCouponPutsCashBackBeforeMemberDiscount)
{
    VQPromotion engine;
    price(engine, {});
    EXPECT_EQ(VQPromotionHelp::sharedInstance().promtionList(), kPlainOrder);

    VQPromotionCouponHelper::setPromotionCouponList({std::make_shared<VQNLocalCoupon>()});
    price(engine, {});
    QStringList withCoupon = kPlainOrder;
    withCoupon.swapItemsAt(7, 8);
    EXPECT_EQ(VQPromotionHelp::sharedInstance().promtionList(), withCoupon);
    EXPECT_TRUE(std::dynamic_pointer_cast<VQPromotionCashBackProcessor>(engine.promotionProcessors().at(7)));
    EXPECT_EQ(engine.promotionProcessors().at(2), engine.combosProcessor());

    VQPromotionCouponHelper::clearPromotionCoupons();
    price(engine, {});
    EXPECT_EQ(VQPromotionHelp::sharedInstance().promtionList(), kPlainOrder);
    EXPECT_TRUE(std::dynamic_pointer_cast<VQPromotionMemberProcessor>(engine.promotionProcessors().at(7)));
}

TEST_F(EngineRunTest, RunUsesOneDateAndCanSkipTheMemberDiscount)
{
    VQPromotion engine;
    engine.openMemberDiscount = false;
    price(engine, {line(1001, 1, "10")});
    const QDateTime now = platform::Clock::now();
    VQPromotionCacheOper::waitForQueue();
    EXPECT_EQ(VQPromotionCacheOper::sharedInstance().date(), now);
    for (const auto& processor : engine.promotionProcessors()) {
        const bool member = std::dynamic_pointer_cast<VQPromotionMemberProcessor>(processor) != nullptr;
        // The product-discount and combo processors note the date only once they have rules.
        if (std::dynamic_pointer_cast<VQPromotionManualProcessor>(processor)
            || std::dynamic_pointer_cast<VQPromotionDiscountProcessor>(processor)
            || std::dynamic_pointer_cast<VQPromotionCombosProcessor>(processor))
            continue;
        EXPECT_EQ(processor->currentDate.isValid(), !member) << qPrintable(processor->discountTypeCode());
        if (!member) {
            EXPECT_EQ(processor->currentDate, now);
        }
    }
    // An empty sale still gives a result.
    const auto result = price(engine, {});
    EXPECT_TRUE(result->appliedItems.isEmpty());
    EXPECT_EQ(result->netAmount, dec("0"));
    EXPECT_EQ(engine.result, result);
    EXPECT_NE(price(engine, {}), result);
}

TEST_F(EngineRunTest, RunLeavesTheCallersLinesAndLockedGroupsAlone)
{
    VQPromotion engine;
    auto group = std::make_shared<VQNLockPromotionComboGroup>();
    group->comboGroupUid = 3;
    group->items = {line(1003, 1, "9")};
    engine.lockPromotionComboGroups = {group};
    const Items cart{line(1001, 2, "10", "80", QStringLiteral("R")), line(1002, 3, "5")};
    const auto result = price(engine, cart);

    EXPECT_EQ(cart[0]->discount, dec("80"));
    EXPECT_DOUBLE_EQ(cart[0]->quantity, 2);
    EXPECT_TRUE(cart[0]->discountDetails.isEmpty());
    EXPECT_DOUBLE_EQ(cart[1]->quantity, 3);
    ASSERT_EQ(result->lockPromotionComboGroups.size(), 1);
    EXPECT_NE(result->lockPromotionComboGroups[0], group);
    EXPECT_NE(result->lockPromotionComboGroups[0]->items[0], group->items[0]);
    EXPECT_EQ(engine.combosProcessor()->lockPromotionComboGroups, result->lockPromotionComboGroups);
}

TEST_F(EngineRunTest, ManualDiscountEndToEnd)
{
    auto manual = line(1001, 2, "10", "80", QStringLiteral("R"));
    manual->productBuyingPrice = dec("6");
    auto plain = line(1002, 3, "5");
    plain->productBuyingPrice = dec("2");
    auto raised = line(1003, 1, "10", "120");
    auto combo = line(1004, 1, "8", "70");
    combo->comboGroupUid = 5;
    const Items cart{manual, plain, raised, combo};
    const auto result = price(cart);

    const Items& lines = result->appliedItems;
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0]->productUid, 1001);
    EXPECT_EQ(lines[0]->discount, dec("80"));
    EXPECT_TRUE(lines[0]->isDiscount);
    EXPECT_EQ(lines[0]->remark, QStringLiteral("R"));
    EXPECT_EQ(lines[0]->discountTypes, QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT")});
    ASSERT_EQ(lines[0]->discountDetails.size(), 1);
    EXPECT_EQ(lines[0]->discountDetails[0]->discountRate, dec("80"));
    EXPECT_EQ(lines[0]->discountDetails[0]->discountAmount, dec("2"));
    EXPECT_EQ(lines[0]->netAmount, dec("16"));
    EXPECT_EQ(lines[0]->netProfit, dec("4"));

    EXPECT_EQ(lines[1]->productUid, 1002);
    EXPECT_EQ(lines[1]->discount, dec("100"));
    EXPECT_FALSE(lines[1]->isDiscount);
    EXPECT_EQ(lines[1]->netAmount, dec("15"));
    EXPECT_EQ(lines[1]->netProfit, dec("9"));

    EXPECT_EQ(lines[2]->discountDetails.at(0)->discountAmount, dec("-2"));
    EXPECT_EQ(lines[2]->netAmount, dec("12"));
    EXPECT_EQ(lines[3]->discount, dec("100"));
    EXPECT_TRUE(lines[3]->discountTypes.isEmpty());
    EXPECT_EQ(lines[3]->netAmount, dec("8"));

    EXPECT_EQ(result->netAmount, dec("51"));
    EXPECT_EQ(result->totalCost, dec("18"));
    QSet<std::int64_t> uids;
    for (const auto& line : lines) {
        for (const auto& entered : cart)
            EXPECT_NE(line->uid, entered->uid);
        uids.insert(line->uid);
    }
    EXPECT_EQ(uids.size(), lines.size());
    EXPECT_EQ(quantities(lines), quantities(cart));
}

TEST_F(EngineRunTest, MergingOffSplitsLinesIntoUnits)
{
    setMergeProduct(false);
    const Items cart{line(1001, 2.5, "10"), line(1002, 0.5, "4"), line(1003, 2, "6", "50")};
    const auto result = price(cart);
    struct Expected {
        std::int64_t product;
        double quantity;
        const char* net;
    };
    const Expected expected[] = {{1001, 1, "10"}, {1001, 1, "10"}, {1001, 0.5, "5"}, {1002, 0.5, "2"},
                                 {1003, 1, "3"},  {1003, 1, "3"}};
    ASSERT_EQ(result->appliedItems.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& line = result->appliedItems[qsizetype(i)];
        EXPECT_EQ(line->productUid, expected[i].product) << i;
        EXPECT_DOUBLE_EQ(line->quantity, expected[i].quantity) << i;
        EXPECT_EQ(line->netAmount, dec(expected[i].net)) << i;
    }
    EXPECT_EQ(result->netAmount, dec("33"));
    EXPECT_EQ(quantities(result->appliedItems), quantities(cart));

    // A manual line of a combo pick is not split and comes before the units.
    VQPromotionResult direct;
    auto batch = line(1004, 2, "5", "50");
    batch->groupBatchUId = 4;
    auto loose = line(1005, 2, "5", "50");
    direct.manualBundles = {std::make_shared<VQPromotionManualBundle>(VQPromotionManualBundle{loose, dec("50")}),
                            std::make_shared<VQPromotionManualBundle>(VQPromotionManualBundle{batch, dec("50")})};
    direct.applyManualDiscountBundles(direct.manualBundles);
    ASSERT_EQ(direct.appliedItems.size(), 3);
    EXPECT_EQ(direct.appliedItems[0]->productUid, 1004);
    EXPECT_DOUBLE_EQ(direct.appliedItems[0]->quantity, 2);
    EXPECT_EQ(direct.appliedItems[0]->netAmount, dec("5"));
    EXPECT_DOUBLE_EQ(direct.appliedItems[1]->quantity, 1);
    EXPECT_EQ(direct.appliedItems[1]->netAmount, dec("2.5"));
}

TEST_F(EngineRunTest, MergingOnFoldsEqualLinesWithTheirAmounts)
{
    const Items cart{line(1001, 1, "10"), line(1002, 1, "3"), line(1001, 2, "10")};
    const auto result = price(cart);
    ASSERT_EQ(result->appliedItems.size(), 2);
    EXPECT_EQ(result->appliedItems[0]->productUid, 1001);
    EXPECT_DOUBLE_EQ(result->appliedItems[0]->quantity, 3);
    EXPECT_EQ(result->appliedItems[0]->netAmount, dec("30"));
    EXPECT_EQ(result->netAmount, dec("33"));
    EXPECT_EQ(result->groupedItems().size(), 2);

    // The grouped lines are copies the totals no longer change.
    EXPECT_NE(result->groupedItems()[0], result->appliedItems[0]);
}
