#include "RuleFixture.h"

#include "core/options/VQUserConfigAssist.h"
#include "members/VQNLocalCoupon.h"
#include "members/VQShoppingCard.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionDiscountBundle.h"
#include "promotion/VQPromotionDiscountProcessor.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QStringList>

class ProductDiscountTest : public RuleTest {
public:
    static void addRow(std::int64_t uid, std::int64_t ruleUid, std::int64_t productUid, const char* discount,
                       std::int64_t selectionRuleUid = 0)
    {
        exec(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`,"
                            "`promotionProductSelectionRuleUid`) values(?,?,?,?,?)"),
             {QString::number(uid), QString::number(ruleUid), QString::number(productUid), QLatin1String(discount),
              QString::number(selectionRuleUid)});
    }
    static void addRule(std::int64_t uid, const QString& columns = QString())
    {
        RuleTest::addRule(uid, promotiontypes::ProductDiscount, columns);
    }
    // A rule whose selected coupon caps the reduction at `budget`.
    static void addBudgetRule(std::int64_t uid, const char* budget, int highPriceFirst = 0)
    {
        addRule(uid, QStringLiteral("`promotion_coupon_uid`='70', `discountHighPriceProductFirst`=%1").arg(highPriceFirst));
        exec(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`,`usageLimitAmountType`,`usageLimitAmount`) "
                            "values('70',1,1,?)"),
             {QLatin1String(budget)});
        auto coupon = std::make_shared<VQNLocalCoupon>();
        coupon->uid = 70;
        coupon->code = QStringLiteral("C70");
        coupon->userCount = 1;
        VQPromotionCouponHelper::setPromotionCouponList({coupon});
    }
    // "product x units @ rate (reduction) rule", one per bundle in list order.
    static QStringList bundles(const VQPromotionResult& result)
    {
        QStringList out;
        for (const auto& bundle : result.discountBundles) {
            out.append(QStringLiteral("%1 x %2 @ %3 (%4) r%5")
                           .arg(bundle->item->productUid)
                           .arg(bundle->item->quantity)
                           .arg(bundle->discount.stringValue(),
                                bundle->item->discountDetails.last()->discountAmount.stringValue())
                           .arg(bundle->ruleUid));
        }
        return out;
    }
    static std::shared_ptr<VQPromotionResult> discount(const Items& lines)
    {
        auto result = resultFor(lines);
        VQPromotionDiscountProcessor processor;
        run(processor, *result);
        return result;
    }
};

TEST_F(ProductDiscountTest, DeepestRowTakesTheLineWhole)
{
    addRule(1);
    addRow(11, 1, 1001, "90");
    addRow(12, 1, 1001, "80");
    const auto result = discount({line(1001, 3, "10"), line(1002, 1, "10")});
    EXPECT_EQ(bundles(*result), QStringList{"1001 x 3 @ 80 (2) r1"});
    EXPECT_EQ(result->discountBundles[0]->promotionUid, 12);
    EXPECT_EQ(result->discountBundles[0]->item->discountTypes, QStringList{"PROMOTION_PRODUCT_DISCOUNT"});
    EXPECT_EQ(products(result->order->items), QList<std::int64_t>{1002});
    EXPECT_TRUE(discount({})->discountBundles.isEmpty());
}

TEST_F(ProductDiscountTest, RulesRunByMinimumRateThenEndThenStartDate)
{
    // Rule 1 (rows 95 and 70) runs before rule 2 (80): its 95 row takes product 1001.
    addRule(2);
    addRow(21, 2, 1001, "80");
    addRule(1);
    addRow(11, 1, 1001, "95");
    addRow(12, 1, 1099, "70");
    // Equal minimums: the earlier end date first, then the earlier start date.
    addRule(3, QStringLiteral("`end_date`='2026-12-01 00:00:00'"));
    addRow(31, 3, 1003, "80");
    addRule(4, QStringLiteral("`end_date`='2026-11-01 00:00:00'"));
    addRow(41, 4, 1003, "80");
    addRule(5, QStringLiteral("`start_date`='2026-03-01 00:00:00'"));
    addRow(51, 5, 1004, "60");
    addRule(6, QStringLiteral("`start_date`='2026-02-01 00:00:00'"));
    addRow(61, 6, 1004, "60");
    const auto result = discount({line(1001, 1, "10"), line(1003, 1, "10"), line(1004, 1, "10")});
    EXPECT_EQ(bundles(*result), (QStringList{"1004 x 1 @ 60 (4) r6", "1001 x 1 @ 95 (0.5) r1", "1003 x 1 @ 80 (2) r4"}));
}

TEST_F(ProductDiscountTest, RowsTakeAnyProductOrTheirSelection)
{
    addProduct({1001, 7});
    addProduct({1002, 8});
    addSelectionRule(500, false);
    addSelectionItem(1, 500, "category", 8, 1);
    const struct {
        const char* name;
        std::int64_t productUid;
        std::int64_t selectionRuleUid;
        QList<std::int64_t> taken;
    } cases[] = {
        {"any product", 0, 0, {1001, 1002}},
        {"a selection rule", 0, 500, {1002}},
        {"a product outside its selection", 1001, 500, {}},
        {"a selection rule that is gone", 0, 999, {}},
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_discount`"));
        VQPromotionCacheOper::clearMemory();
        addRule(1);
        addRow(11, 1, c.productUid, "50", c.selectionRuleUid);
        QList<std::int64_t> taken;
        const auto result = discount({line(1001, 1, "10"), line(1002, 2, "10")});
        for (const auto& bundle : result->discountBundles)
            taken.append(bundle->item->productUid);
        EXPECT_EQ(taken, c.taken) << c.name;
    }
}

TEST_F(ProductDiscountTest, QuantityLimitHandsBackTheSmallestReductionsFirst)
{
    const struct {
        int maximum;
        QStringList kept;
        double back1001, back1002;
    } cases[] = {
        {2, {"1001 x 2 @ 80 (1) r1"}, 1, 1},
        {3, {"1001 x 3 @ 80 (1) r1"}, 0, 1},
        {0, {"1001 x 3 @ 80 (1) r1", "1002 x 1 @ 90 (0.9) r1"}, 0, 0},
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_discount`"));
        VQPromotionCacheOper::clearMemory();
        addRule(1, QStringLiteral("`maxDiscountableQuantity`=%1").arg(c.maximum));
        addRow(11, 1, 1001, "80");
        addRow(12, 1, 1002, "90");
        const auto result = discount({line(1001, 3, "5"), line(1002, 1, "9")});
        EXPECT_EQ(bundles(*result), c.kept) << c.maximum;
        EXPECT_DOUBLE_EQ(poolQuantity(*result, 1001), c.back1001) << c.maximum;
        EXPECT_DOUBLE_EQ(poolQuantity(*result, 1002), c.back1002) << c.maximum;
        for (const auto& back : result->order->items) {
            EXPECT_EQ(back->discount, dec("100"));
            EXPECT_TRUE(back->discountDetails.isEmpty());
        }
    }
}

TEST_F(ProductDiscountTest, CouponBudgetCapsTheReductionInWholeUnits)
{
    const struct {
        const char* budget;
        double quantity;
        QStringList kept;
        double back;
    } cases[] = {
        {"10", 3, {"1001 x 2 @ 80 (4) r1", "1001 x 1 @ 90 (2) r1"}, 0},
        {"3", 2, {"1001 x 1 @ 85 (3) r1"}, 1},
        // No unit is made of the fraction: it goes back with the rest.
        {"3", 2.5, {"1001 x 1 @ 85 (3) r1"}, 1.5},
        {"9", 2.5, {"1001 x 2 @ 80 (4) r1"}, 0.5},
        {"3", 0.5, {}, 0.5},
        {"100", 3, {"1001 x 3 @ 80 (4) r1"}, 0},
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_discount`"));
        exec(QStringLiteral("delete from `promotion_coupon`"));
        VQPromotionCacheOper::clearMemory();
        addBudgetRule(1, c.budget);
        addRow(11, 1, 1001, "80");
        const auto result = discount({line(1001, c.quantity, "20")});
        EXPECT_EQ(bundles(*result), c.kept) << c.budget << " on " << c.quantity;
        EXPECT_DOUBLE_EQ(poolQuantity(*result, 1001), c.back) << c.budget << " on " << c.quantity;
        for (const auto& bundle : result->discountBundles)
            EXPECT_TRUE(bundle->enjoyMaxCouponAmount);
    }
}

TEST_F(ProductDiscountTest, CheapestFirstOnlyWithTheFlagAtOne)
{
    const struct {
        int flag;
        QStringList kept;
        double back1001;
    } cases[] = {
        {1, {"1001 x 1 @ 80 (2) r1", "1002 x 1 @ 90 (2) r1"}, 0},
        {0, {"1002 x 1 @ 80 (4) r1"}, 1},
        {2, {"1002 x 1 @ 80 (4) r1"}, 1},
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_discount`"));
        exec(QStringLiteral("delete from `promotion_coupon`"));
        VQPromotionCacheOper::clearMemory();
        addBudgetRule(1, "4", c.flag);
        addRow(11, 1, 0, "80");
        const auto result = discount({line(1001, 1, "10"), line(1002, 1, "20")});
        QStringList kept = bundles(*result);
        kept.sort();
        EXPECT_EQ(kept, c.kept) << c.flag;
        EXPECT_DOUBLE_EQ(poolQuantity(*result, 1001), c.back1001) << c.flag;
    }
}

TEST_F(ProductDiscountTest, ShoppingCardRulesNeedTheSwitchAndTheBalance)
{
    const struct {
        const char* name;
        bool switchOn;
        const char* balance; // none: no card of the rule on the sale
        QStringList kept;
    } cases[] = {
        {"switch off", false, "100", {"1001 x 2 @ 90 (1) r2"}},
        {"no card", true, nullptr, {"1001 x 2 @ 90 (1) r2"}},
        {"balance covers it", true, "16", {"1001 x 2 @ 80 (2) r1"}},
        // The card rule is dissolved and the other rule runs again over the line.
        {"balance too low", true, "15.99", {"1001 x 2 @ 90 (1) r2"}},
    };
    addRule(1, QStringLiteral("`useType`=2, `shoppingCardRuleUserId`=1, `shoppingCardRuleUid`='500'"));
    addRow(11, 1, 1001, "80");
    addRule(2);
    addRow(21, 2, 1001, "90");
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `user_config` where `configTypeNumber`=174"));
        if (c.switchOn)
            exec(QStringLiteral("insert into `user_config`(`configTypeNumber`,`configValue`) values(174,'1')"));
        VQUserConfigAssist::clearCache();
        auto result = resultFor({line(1001, 2, "10")});
        if (c.balance) {
            auto other = std::make_shared<VQShoppingCard>();
            other->ShoppingCardRuleUid = 501;
            other->balance = dec("1000");
            auto card = std::make_shared<VQShoppingCard>();
            card->ShoppingCardRuleUid = 500;
            card->balance = dec(c.balance);
            result->shoppingCardList = {other, card};
        }
        VQPromotionDiscountProcessor processor;
        run(processor, *result);
        EXPECT_EQ(bundles(*result), c.kept) << c.name;
        EXPECT_DOUBLE_EQ(poolQuantity(*result, 1001), 0) << c.name;
    }
}

TEST_F(ProductDiscountTest, AppliedLinesCarryTheRateAndTheRule)
{
    addRule(1);
    addRow(11, 1, 1001, "80");
    const auto result = price({line(1001, 3, "10", "100", QStringLiteral("R")), line(1002, 1, "5")});
    ASSERT_EQ(result->appliedItems.size(), 2);
    const auto& promoted = result->appliedItems[0];
    EXPECT_EQ(promoted->discount, dec("80"));
    EXPECT_EQ(promoted->promotionRuleUid, 1);
    EXPECT_EQ(promoted->promotionUid, 11);
    EXPECT_FALSE(promoted->isDiscount);
    EXPECT_EQ(promoted->remark, QStringLiteral("R"));
    EXPECT_EQ(promoted->netAmount, dec("24"));
    EXPECT_EQ(result->netAmount, dec("29"));
}
