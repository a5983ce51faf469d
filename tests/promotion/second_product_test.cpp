#include "RuleFixture.h"

#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionSecondDiscountsBundle.h"
#include "promotion/VQPromotionSecondDiscountsProcessor.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QMap>

class SecondProductTest : public RuleTest {
public:
    // Rule 1 with group 10 at 50 over products 1001 to 1003.
    static void addPromotion(const QString& columns = QString())
    {
        addRule(1, promotiontypes::SecondProductHalfPrice, columns);
        exec(QStringLiteral("insert into `promotion_group`(`uid`,`rule_uid`,`second_product_discount`) values('10','1','50')"));
        exec(QStringLiteral("insert into `promotion_half_price`(`uid`,`rule_uid`,`group_uid`,`product_uid`) "
                            "values('101','1','10','1001'),('102','1','10','1002'),('103','1','10','1003')"));
    }
    // "required x units + discounted x units @ rate", one per bundle.
    static QStringList bundles(const VQPromotionResult& result)
    {
        QStringList out;
        for (const auto& bundle : result.secondDiscountsBundles) {
            const auto& required = *bundle->requiredItem;
            const auto& second = *bundle->secondDiscountsItem;
            out.append(QStringLiteral("%1@%2 x%3 + %4@%5 x%6 @ %7")
                           .arg(required.productUid)
                           .arg(required.productSellingPrice.stringValue())
                           .arg(required.quantity)
                           .arg(second.productUid)
                           .arg(second.productSellingPrice.stringValue())
                           .arg(second.quantity)
                           .arg(second.discount.stringValue()));
        }
        return out;
    }
    static std::shared_ptr<VQPromotionResult> pair(const Items& lines)
    {
        auto result = resultFor(lines);
        VQPromotionSecondDiscountsProcessor processor;
        run(processor, *result);
        return result;
    }
};

TEST_F(SecondProductTest, PairsWithinLinesAtEqualPricesThenDearestWithCheapest)
{
    addPromotion();
    const struct {
        const char* name;
        Items cart;
        QStringList pairs;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"one line of five", {line(1001, 5, "10")}, {"1001@10 x2 + 1001@10 x2 @ 50"}, {{1001, 1}}},
        {"singles at 30, 20, 10",
         {line(1001, 1, "30"), line(1002, 1, "20"), line(1003, 1, "10")},
         {"1001@30 x1 + 1003@10 x1 @ 50"},
         {{1002, 1}}},
        {"equal prices", {line(1002, 1, "10"), line(1003, 1, "10")}, {"1002@10 x1 + 1003@10 x1 @ 50"}, {}},
        {"one product, other remarks",
         {line(1001, 1, "12", "100", QStringLiteral("A")), line(1001, 1, "10", "100", QStringLiteral("B"))},
         {"1001@10 x1 + 1001@12 x1 @ 50"},
         {}},
        // Whole units only: a fraction never pairs.
        {"a fraction", {line(1001, 1.5, "10")}, {}, {{1001, 1.5}}},
        {"a line and a half",
         {line(1001, 2.5, "10"), line(1002, 0.5, "5")},
         {"1001@10 x1 + 1001@10 x1 @ 50"},
         {{1001, 0.5}, {1002, 0.5}}},
    };
    for (const auto& c : cases) {
        const auto result = pair(c.cart);
        EXPECT_EQ(bundles(*result), c.pairs) << c.name;
        EXPECT_EQ(quantities(result->order->items), c.left) << c.name;
    }
}

TEST_F(SecondProductTest, UnitsComeOffTheFirstPoolLineOfTheProduct)
{
    Items pool{line(1001, 3, "10", "100", QStringLiteral("A")), line(1001, 2, "10", "100", QStringLiteral("B"))};
    VQPromotionSecondDiscountsProcessor::removeItemForProductUid(1001, -1, pool, 2);
    ASSERT_EQ(pool.size(), 2);
    EXPECT_DOUBLE_EQ(pool[0]->quantity, 1);
    EXPECT_DOUBLE_EQ(pool[1]->quantity, 2);
    VQPromotionSecondDiscountsProcessor::removeItemForProductUid(1001, 0, pool, 2);
    ASSERT_EQ(pool.size(), 1);
    EXPECT_EQ(pool[0]->remark, QStringLiteral("A"));
}

TEST_F(SecondProductTest, PairLimitUndoesTheLatestPairsUnitByUnit)
{
    addPromotion(QStringLiteral("`maxDiscountableQuantity`=1"));
    const auto result = pair({line(1001, 2, "10"), line(1002, 2, "20"), line(1003, 2, "30")});
    EXPECT_EQ(bundles(*result), QStringList{"1001@10 x1 + 1001@10 x1 @ 50"});
    EXPECT_EQ(quantities(result->order->items), (QMap<std::int64_t, double>{{1002, 2}, {1003, 2}}));
    for (const auto& back : result->order->items) {
        EXPECT_TRUE(back->discountDetails.isEmpty());
        EXPECT_NE(back->discount, dec("50"));
    }
}

TEST_F(SecondProductTest, RequiredUnitsCarryTheMemberRateWhenTheRuleAllowsIt)
{
    addProduct({1001, 7, "10"});
    const struct {
        bool enjoy;
        const char* requiredAmount;
        const char* secondRate;
        const char* secondAmount;
    } cases[] = {{false, "20", "50", "10"}, {true, "18", "45", "9"}};
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_group`"));
        exec(QStringLiteral("delete from `promotion_half_price`"));
        VQPromotionCacheOper::clearMemory();
        addPromotion(QStringLiteral("`enjoyCustomerDiscount`=%1").arg(c.enjoy ? 1 : 0));
        const auto result = price({productLine(1001, 4, "10")}, member("90"));
        ASSERT_EQ(result->appliedItems.size(), 2) << c.enjoy;
        const auto& required = result->appliedItems[0];
        const auto& second = result->appliedItems[1];
        EXPECT_EQ(required->netAmount, dec(c.requiredAmount)) << c.enjoy;
        EXPECT_EQ(required->discount, c.enjoy ? dec("90") : dec("100"));
        EXPECT_EQ(required->promotionUid, 0);
        EXPECT_EQ(second->promotionUid, 101);
        EXPECT_EQ(second->promotionRuleUid, 1);
        EXPECT_EQ(second->discount, dec(c.secondRate)) << c.enjoy;
        EXPECT_EQ(second->netAmount, dec(c.secondAmount)) << c.enjoy;
        EXPECT_DOUBLE_EQ(quantities(result->appliedItems).value(1001), 4);
    }
}
