#include "RuleFixture.h"

#include "orders/VQOrderNotice.h"
#include "promotion/VQPromotion.h"
#include "sale/order/VQOrder.h"

namespace ordernoticetest {

using OrderNoticeTest = RuleTest;

VQOrder orderOf(const Items& lines)
{
    VQOrder order;
    order.uid = 42;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i]->order = i;
        order.items.append(lines[i]->copy());
    }
    return order;
}

TEST_F(OrderNoticeTest, ANoticeKeepsItsTotalUntilTheCartIsCleared)
{
    // The web shop sold 2 × 30 and 1 × 40 for 88.5 in all.
    const Items notice{line(1001, 2, "30"), line(1002, 1, "40")};
    VQOrderNotice shopOrder;
    shopOrder.totalAmount = 88.5;
    VQPromotion engine;
    const auto taken = engine.applyTo(orderOf(notice), &shopOrder);
    EXPECT_EQ(engine.result, taken);
    EXPECT_EQ(taken->netAmount, dec("88.5"));
    EXPECT_EQ(quantities(taken->appliedItems), quantities(notice));
    EXPECT_EQ(taken->orderNoticeItems.size(), 2);
    EXPECT_EQ(engine.orderNoticeAmount, dec("88.5"));

    // A later line is priced; the notice lines count once, at the notice's amount.
    const Items cart{notice[0], notice[1], line(1003, 1, "10")};
    const auto later = engine.applyTo(orderOf(cart), cart, cart, false);
    EXPECT_EQ(later->netAmount, dec("98.5"));
    EXPECT_EQ(quantities(later->appliedItems), quantities(cart));
    EXPECT_TRUE(later->isOrderNoticeItem(*notice[0]->copy()));
    EXPECT_FALSE(later->isOrderNoticeItem(*line(1003, 1, "10")));

    engine.removeOrderNoticeData();
    EXPECT_EQ(engine.applyTo(orderOf(cart), cart, cart, false)->netAmount, dec("110"));
}

} // namespace ordernoticetest
