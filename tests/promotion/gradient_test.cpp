#include "RuleFixture.h"

#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionGradientDiscountBundle.h"
#include "promotion/VQPromotionGradientDiscountProcessor.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QStringList>

#include <algorithm>

namespace gradienttest {

class GradientTest : public RuleTest {
public:
    // Rule 1 with one tiered row 10 over every line; `tiers` are
    // "threshold:discount:deduct:special" texts.
    static void addGradient(int preferentialType, int discountType, int limitSameProduct, const QStringList& tiers,
                            const QString& ruleColumns = QString())
    {
        addRule(1, promotiontypes::GradientDiscount, ruleColumns);
        exec(QStringLiteral("insert into `promotion_gradient_discount`(`uid`,`promotionRuleUid`,"
                            "`promotionProductSelectionRuleUid`,`discountType`,`preferentialType`,`limitSameProduct`) "
                            "values('10','1','0',?,?,?)"),
             {discountType, preferentialType, limitSameProduct});
        int uid = 100;
        for (const QString& tier : tiers) {
            const QStringList parts = tier.split(QLatin1Char(':'));
            exec(QStringLiteral("insert into `promotion_gradient_discount_item`(`uid`,`promotionGradientDiscountUid`,"
                                "`requireQuantity`,`discount`,`deductAmount`,`specialAmount`) values(?,'10',?,?,?,?)"),
                 {QString::number(++uid), parts.value(0), parts.value(1), parts.value(2), parts.value(3)});
        }
    }
    static std::shared_ptr<VQPromotionResult> tiered(const Items& lines, std::shared_ptr<VQMember> member = nullptr)
    {
        auto result = resultFor(lines, std::move(member));
        VQPromotionGradientDiscountProcessor processor;
        run(processor, *result);
        return result;
    }
    // "product xquantity @rate -amount" per gradient detail of each bundle line; bundles joined by " | ".
    static QString describe(const VQPromotionResult& result)
    {
        QStringList bundles;
        for (const auto& bundle : result.gradientDiscountBundles) {
            QStringList lines;
            for (const auto& line : bundle->items) {
                for (const auto& detail : line->discountDetails) {
                    if (detail->discountType == QLatin1String("PROMOTION_GRADIENT_DISCOUNT"))
                        lines.append(QStringLiteral("%1 x%2 @%3 -%4")
                                         .arg(line->productUid)
                                         .arg(line->quantity)
                                         .arg(detail->discountRate.stringValue(), detail->discountAmount.stringValue()));
                }
            }
            bundles.append(QStringLiteral("[%1] %2").arg(bundle->discount.stringValue(), lines.join(QStringLiteral(", "))));
        }
        return bundles.join(QStringLiteral(" | "));
    }
};

TEST_F(GradientTest, TheHighestTierReachedByTheGroupOrByEachLine)
{
    addGradient(0, 0, 0, {QStringLiteral("2:90"), QStringLiteral("10:70"), QStringLiteral("5:80")});
    const struct {
        const char* name;
        Items cart;
        QString bundles;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"7 units reach 5", {line(1001, 7, "10")}, QStringLiteral("[80] 1001 x7 @80 -2"), {}},
        {"10 units reach 10", {line(1001, 10, "10")}, QStringLiteral("[70] 1001 x10 @70 -3"), {}},
        {"1 unit reaches none", {line(1001, 1, "10")}, QString(), {{1001, 1}}},
        {"2 + 2 + 1 together reach 5",
         {line(1001, 2, "10"), line(1002, 2, "10"), line(1003, 1, "10")},
         QStringLiteral("[80] 1001 x2 @80 -2, 1002 x2 @80 -2, 1003 x1 @80 -2"),
         {}},
    };
    for (const auto& c : cases) {
        const auto result = tiered(c.cart);
        EXPECT_EQ(describe(*result), c.bundles) << c.name;
        EXPECT_EQ(quantities(result->order->items), c.left) << c.name;
    }
}

TEST_F(GradientTest, EachLineOnItsOwnWhenTheSameProductIsLimited)
{
    addGradient(0, 0, 1, {QStringLiteral("2:90"), QStringLiteral("5:80"), QStringLiteral("10:70")});
    const auto result = tiered({line(1001, 2, "10"), line(1002, 2, "10"), line(1003, 1, "10")});
    EXPECT_EQ(describe(*result), QStringLiteral("[90] 1001 x2 @90 -1 | [90] 1002 x2 @90 -1"));
    EXPECT_EQ(quantities(result->order->items), (QMap<std::int64_t, double>{{1003, 1}}));
}

TEST_F(GradientTest, PercentageDeductionAndSpecialPrice)
{
    const struct {
        const char* name;
        int preferentialType;
        const char* tier;
        Items cart;
        QString bundles;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"percentage 80", 0, "2:80", {line(1001, 1, "10"), line(1002, 2, "5")},
         QStringLiteral("[80] 1001 x1 @80 -2, 1002 x2 @80 -1"), {}},
        {"deduction 3", 1, "2::3", {line(1001, 1, "10"), line(1002, 2, "5")},
         QStringLiteral("[85] 1001 x1 @85 -1.5, 1002 x2 @85 -0.75"), {}},
        // The deduction takes the whole amount and no more.
        {"deduction above the amount", 1, "2::50", {line(1001, 1, "10"), line(1002, 2, "5")},
         QStringLiteral("[0] 1001 x1 @0 -10, 1002 x2 @0 -5"), {}},
        // A free line takes no share of a deduction instead of dividing by its price.
        {"deduction with a free line", 1, "2::3", {line(1001, 2, "10"), line(1002, 1, "0")},
         QStringLiteral("[85] 1001 x2 @85 -1.5, 1002 x1 @100 -0"), {}},
        // A free line is not lowered to a special price: it stays in the pool.
        {"special price 9.9", 2, "2:::9.9", {line(1001, 2, "12"), line(1002, 1, "0")},
         QStringLiteral("[100] 1001 x2 @82.5 -2.1"), {{1002, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from `promotion_gradient_discount`"));
        exec(QStringLiteral("delete from `promotion_gradient_discount_item`"));
        exec(QStringLiteral("delete from `promotion_rule`"));
        VQPromotionCacheOper::clearMemory();
        addGradient(c.preferentialType, 0, 0, {QString::fromLatin1(c.tier)});
        const auto result = tiered(c.cart);
        EXPECT_EQ(describe(*result), c.bundles);
        EXPECT_EQ(quantities(result->order->items), c.left);
    }
}

TEST_F(GradientTest, SpecialPriceLinesArePricedPerUnitInTheRun)
{
    addGradient(2, 0, 0, {QStringLiteral("2:::9.9")});
    const auto result = price({line(1001, 2, "12")});
    ASSERT_EQ(result->appliedItems.size(), 1);
    const auto& applied = *result->appliedItems.first();
    EXPECT_EQ(applied.discount, dec("82.5"));
    EXPECT_EQ(applied.netAmount, dec("19.8"));
    EXPECT_EQ(result->netAmount, dec("19.8"));
}

TEST_F(GradientTest, AmountTiersCountTheAmountAfterTheMemberRate)
{
    addProduct({1001, 0, "10"});
    // 10 units at 10 are 100 at list price and 90 for the member.
    addGradient(0, 1, 0, {QStringLiteral("95:50"), QStringLiteral("90:80")}, QStringLiteral("`enjoyCustomerDiscount`=1"));
    const auto result = tiered({productLine(1001, 10, "10")}, member("90"));
    ASSERT_EQ(result->gradientDiscountBundles.size(), 1);
    const auto& bundle = *result->gradientDiscountBundles.first();
    EXPECT_TRUE(bundle.enjoyCustomerDiscount);
    // 90 × 0.8 = 72 of a list amount of 100.
    EXPECT_EQ(bundle.discount, dec("72"));

    // Without the member the list amount of 100 reaches the higher tier.
    const auto plain = tiered({productLine(1001, 10, "10")});
    ASSERT_EQ(plain->gradientDiscountBundles.size(), 1);
    EXPECT_FALSE(plain->gradientDiscountBundles.first()->enjoyCustomerDiscount);
    EXPECT_EQ(plain->gradientDiscountBundles.first()->discount, dec("50"));
}

TEST_F(GradientTest, AppliedLinesCarryTheRuleAndStackTheMemberRateUnderTheTier)
{
    auto result = resultFor({line(1001, 1, "10"), line(1002, 2, "5")}, member("90"));
    auto bundle = std::make_shared<VQPromotionGradientDiscountBundle>();
    bundle->ruleUid = 1;
    bundle->promotionGradientDiscountUid = 10;
    bundle->discount = dec("85");
    bundle->enjoyCustomerDiscount = true;
    for (const auto& source : {line(1001, 1, "10"), line(1002, 2, "5")}) {
        auto copy = source->copy();
        copy->discountTypes = {QStringLiteral("CUSTOMER_DISCOUNT"), QStringLiteral("PROMOTION_GRADIENT_DISCOUNT")};
        auto memberDetail = std::make_shared<VQDiscountDetail>();
        memberDetail->discountType = QStringLiteral("CUSTOMER_DISCOUNT");
        memberDetail->discountRate = dec("90");
        auto tierDetail = std::make_shared<VQDiscountDetail>();
        tierDetail->discountType = QStringLiteral("PROMOTION_GRADIENT_DISCOUNT");
        tierDetail->discountRate = dec("85");
        copy->discountDetails = {memberDetail, tierDetail};
        bundle->items.append(copy);
    }
    result->gradientDiscountBundles.append(bundle);
    result->applyGradientDiscountBundles();

    ASSERT_EQ(result->appliedItems.size(), 2);
    const auto& first = *result->appliedItems.at(0);
    EXPECT_EQ(first.promotionRuleUid, 1);
    EXPECT_EQ(first.promotionUid, 1);
    EXPECT_EQ(first.discountTypes.count(QStringLiteral("CUSTOMER_DISCOUNT")), 1);
    EXPECT_EQ(first.discountDetails.at(0)->discountAmount, dec("1"));
    EXPECT_EQ(first.discountDetails.at(1)->discountAmount, dec("1.35"));
    EXPECT_EQ(first.discount, dec("76.5"));
    EXPECT_EQ(first.netAmount, dec("7.65"));
    EXPECT_EQ(result->appliedItems.at(1)->netAmount, dec("7.65"));
    // The bundle stays as the processor made it: a trial application sees the same.
    EXPECT_EQ(bundle->items.first()->discount, dec("100"));
}

// A whole run with a member at 90: where the rule allows it, each unit pays
// the member rate and the tier on top of it; a special price stays the price;
// a line without member rate of its own keeps the tier alone.
TEST_F(GradientTest, MemberRateStacksUnderEachKindOfTierInARun)
{
    addProduct({1001, 0, "10"});
    addProduct({1002, 0, "5"});
    addProduct({1003, 0, "5"});
    // A product without code never gets the member rate.
    auto noCode = productLine(1003, 2, "5");
    noCode->isNoCodeProduct = true;
    const struct {
        const char* name;
        int preferentialType;
        const char* tier;
        bool enjoy;
        Items cart;
        QStringList nets;
    } cases[] = {
        {"percentage", 0, "2:80", true, {productLine(1001, 1, "10"), productLine(1002, 2, "5")}, {"7.2", "7.2"}},
        {"percentage, rule without member", 0, "2:80", false,
         {productLine(1001, 1, "10"), productLine(1002, 2, "5")}, {"8", "8"}},
        {"percentage, a line without member rate", 0, "2:80", true,
         {productLine(1001, 1, "10"), noCode}, {"7.2", "8"}},
        // 18 for the member, less 3: each unit keeps its share of the member amount.
        {"deduction", 1, "2::3", true, {productLine(1001, 1, "10"), productLine(1002, 2, "5")}, {"7.5", "7.5"}},
        {"special price", 2, "2:::9.9", true, {productLine(1001, 2, "12")}, {"19.8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from `promotion_gradient_discount`"));
        exec(QStringLiteral("delete from `promotion_gradient_discount_item`"));
        exec(QStringLiteral("delete from `promotion_rule`"));
        VQPromotionCacheOper::clearMemory();
        addGradient(c.preferentialType, 0, 0, {QString::fromLatin1(c.tier)},
                    c.enjoy ? QStringLiteral("`enjoyCustomerDiscount`=1") : QString());
        const auto result = price(c.cart, member("90"));
        ASSERT_EQ(result->appliedItems.size(), c.nets.size());
        double total = 0;
        for (qsizetype i = 0; i < c.nets.size(); ++i) {
            const auto& applied = *result->appliedItems.at(i);
            EXPECT_NEAR(applied.netAmount.doubleValue(), dec(c.nets[i].toLatin1().constData()).doubleValue(), 1e-4)
                << applied.productUid;
            const bool memberDetail = std::any_of(applied.discountDetails.begin(), applied.discountDetails.end(),
                                                  [](const auto& detail) {
                                                      return detail->discountType == QLatin1String("CUSTOMER_DISCOUNT");
                                                  });
            EXPECT_EQ(memberDetail, c.enjoy && applied.productUid != 1003) << applied.productUid;
            total += c.nets[i].toDouble();
        }
        EXPECT_NEAR(result->netAmount.doubleValue(), total, 1e-4);
    }
}

} // namespace gradienttest
