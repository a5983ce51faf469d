#include "RuleFixture.h"

#include "promotion/VQNPromotionRedemptionProcessor.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionRedemptionBundle.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QMap>

#include <vector>

namespace redemptiontest {

constexpr std::int64_t A = 1001; // qualifying, 60
constexpr std::int64_t B = 1002; // redemption product, 30
constexpr std::int64_t C = 1003; // redemption product, 20
constexpr std::int64_t D = 1004; // qualifying, 80

class RedemptionTest : public RuleTest {
public:
    void SetUp() override
    {
        RuleTest::SetUp();
        for (const auto& [uid, price] : std::vector<std::pair<std::int64_t, const char*>>{
                 {A, "60"}, {B, "30"}, {C, "20"}, {D, "80"}})
            addProduct({uid, 7, price});
        // Selection rule 500 admits A and D.
        addSelectionRule(500, false);
        addSelectionItem(1, 500, "product", A, 1);
        addSelectionItem(2, 500, "product", D, 1);
    }

    // A redemption group whose redemption products share one option package.
    static void addGroup(std::int64_t uid, std::int64_t ruleUid, const char* required, const char* price,
                         const std::vector<std::int64_t>& products, int optionQuantity, std::int64_t selection = 500)
    {
        exec(QStringLiteral("insert into `promotion_product_redemption_group`(`uid`,`promotionRuleUid`,"
                            "`requireTotalAmount`,`redemptionPrice`,`promotionProductSelectionRuleUid`) "
                            "values(?,?,?,?,?)"),
             {QString::number(uid), QString::number(ruleUid), QLatin1String(required), QLatin1String(price),
              QString::number(selection)});
        const std::int64_t package = uid * 10;
        exec(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`) values(?,?)"),
             {QString::number(package), optionQuantity});
        for (const auto product : products)
            exec(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                                "`promotionProductRedemptionGroupUid`,`productUid`,`promotionOptionPackageUid`) "
                                "values(?,?,?,?,?)"),
                 {QString::number(uid * 100 + product % 100), QString::number(ruleUid), QString::number(uid),
                  QString::number(product), QString::number(package)});
    }
    static void addOldRow(std::int64_t uid, std::int64_t ruleUid, const char* required, const char* amount,
                          const char* set)
    {
        exec(QStringLiteral("insert into `promotion_redemption`(`uid`,`rule_uid`,`require_amount`,"
                            "`redemption_amount`,`redemption_product_set`) values(?,?,?,?,?)"),
             {QString::number(uid), QString::number(ruleUid), QLatin1String(required), QLatin1String(amount),
              QLatin1String(set)});
    }
    static void reset()
    {
        for (const char* table : {"promotion_rule", "promotion_product_redemption_group", "promotion_option_package",
                                  "promotion_product_redemption_new", "promotion_redemption"})
            exec(QStringLiteral("delete from `%1`").arg(QLatin1String(table)));
        VQPromotionCacheOper::clearMemory();
    }
    static std::shared_ptr<VQPromotionResult> redeem(const Items& cart, std::shared_ptr<VQMember> member = nullptr)
    {
        auto result = resultFor(cart, std::move(member));
        VQNPromotionRedemptionProcessor processor;
        run(processor, *result);
        return result;
    }
    // "product x units" of the kept bundle's lines, then " for " its amount; "" for none.
    static QString bundle(const VQPromotionResult& result)
    {
        if (result.redemptionBundles.isEmpty())
            return QString();
        QStringList parts;
        for (const auto& item : result.redemptionBundles.first()->redemptionItems)
            parts.append(QStringLiteral("%1x%2").arg(item->productUid).arg(item->quantity));
        return parts.join(QLatin1Char(' ')) + QStringLiteral(" for ")
            + result.redemptionBundles.first()->redemptionAmount.stringValue();
    }
};

TEST_F(RedemptionTest, GroupCountsWholeUnitsAndRedeemsTheCheapest)
{
    const struct {
        const char* name;
        Items cart;
        QString made;
        QMap<std::int64_t, double> remaining; // the pool is empty after a redemption
    } cases[] = {
        // A × 2 reach 120; of B × 1 and C × 2 the cheapest unit is redeemed.
        {"example", {productLine(A, 2, "60"), productLine(B, 1, "30"), productLine(C, 2, "20")}, "1003x1 for 10",
         {{A, 2}, {B, 1}, {C, 1}}},
        // A 60 + B 30 + one C 20 reach 110; the other C is all that is left.
        {"one A", {productLine(A, 1, "60"), productLine(B, 1, "30"), productLine(C, 2, "20")}, "1003x1 for 10",
         {{A, 1}, {B, 1}, {C, 1}}},
        {"2.5 counts two units", {productLine(A, 2.5, "60"), productLine(C, 1, "20")}, "1003x1 for 10", {{A, 2.5}}},
        // Only the whole unit of C × 1.5 is redeemed; its half stays with the sale.
        {"fractional candidate", {productLine(A, 2, "60"), productLine(C, 1.5, "20")}, "1003x1 for 10",
         {{A, 2}, {C, 0.5}}},
        // D × 0.5 would add 40 if its fraction counted.
        {"half a unit counts nothing", {productLine(A, 1, "60"), productLine(D, 0.5, "80"), productLine(C, 1, "20")},
         "", {}},
        {"too few left to redeem", {productLine(A, 1, "60"), productLine(B, 1, "30"), productLine(C, 1, "20")}, "",
         {}},
    };
    for (const auto& c : cases) {
        reset();
        addRule(1, promotiontypes::ProductRedemption);
        addGroup(10, 1, "100", "10", {B, C}, 1);
        const auto result = redeem(c.cart);
        EXPECT_EQ(bundle(*result), c.made) << c.name;
        EXPECT_EQ(quantities(result->remainingItems), c.remaining) << c.name;
        if (c.made.isEmpty()) { // nothing granted: the pool keeps every unit
            EXPECT_EQ(quantities(result->order->items), quantities(c.cart)) << c.name;
        } else {
            EXPECT_TRUE(result->order->items.isEmpty()) << c.name;
        }
    }
}

TEST_F(RedemptionTest, MemberCountsAtTheMemberShareWhenTheRuleAllows)
{
    const Items cart{productLine(A, 1, "60"), productLine(B, 1, "30"), productLine(C, 2, "20")};
    for (const bool enjoy : {false, true}) {
        reset();
        addRule(1, promotiontypes::ProductRedemption, enjoy ? QStringLiteral("`enjoyCustomerDiscount`=1") : QString());
        addGroup(10, 1, "100", "10", {B, C}, 1);
        // At 90 % the units reach only 54 + 27 + 18 + 18: every C is needed to count.
        EXPECT_EQ(bundle(*redeem(cart, member("90"))), enjoy ? QString() : QStringLiteral("1003x1 for 10")) << enjoy;
    }
}

TEST_F(RedemptionTest, HigherRequiredAmountWinsAndTheRunGrantsOne)
{
    addRule(1, promotiontypes::ProductRedemption);
    addRule(2, promotiontypes::ProductRedemption);
    addGroup(20, 2, "50", "1", {C}, 1);
    addGroup(10, 1, "100", "10", {B, C}, 1);
    addOldRow(30, 1, "10", "2", "1002:1");
    const auto result = redeem({productLine(A, 2, "60"), productLine(B, 1, "30"), productLine(C, 2, "20")});
    ASSERT_EQ(result->redemptionBundles.size(), 1);
    EXPECT_EQ(result->redemptionBundles.first()->promotionUid, 10);
    EXPECT_EQ(result->redemptionBundles.first()->ruleUid, 1);
}

TEST_F(RedemptionTest, OldFormRowsAndTheirTimeWindow)
{
    const struct {
        const char* name;
        const char* set;
        Items cart;
        QString made;
        QString columns = QString();
    } cases[] = {
        {"B:1", "1002:1", {productLine(A, 2, "30"), productLine(B, 1, "30")}, "1002x1 for 5"},
        {"B:2 of three", "1002:2", {productLine(A, 2, "30"), productLine(B, 3, "30")}, "1002x2 for 5"},
        // Two sets would fit, yet one set at the row's quantities is redeemed.
        {"B:2 of four", "1002:2", {productLine(A, 2, "30"), productLine(B, 4, "30")}, "1002x2 for 5"},
        {"other goods below 50", "1002:1", {productLine(A, 1, "30"), productLine(B, 1, "30")}, ""},
        {"set product missing", "1003:1", {productLine(A, 2, "30"), productLine(B, 1, "30")}, ""},
        {"outside its hours", "1002:1", {productLine(A, 2, "30"), productLine(B, 1, "30")}, "",
         QStringLiteral("`cronExpression`='* * 8 * * ?'")},
    };
    for (const auto& c : cases) {
        reset();
        addRule(1, promotiontypes::ProductRedemption, c.columns);
        addOldRow(30, 1, "50", "5", c.set);
        const auto result = redeem(c.cart);
        EXPECT_EQ(bundle(*result), c.made) << c.name;
        if (!c.made.isEmpty()) {
            EXPECT_TRUE(result->order->items.isEmpty()) << c.name;
            QMap<std::int64_t, double> all = quantities(result->remainingItems);
            for (const auto& line : result->redemptionBundles.first()->redemptionItems)
                all[line->productUid] += line->quantity;
            EXPECT_EQ(all, quantities(c.cart)) << c.name;
        }
    }
}

TEST_F(RedemptionTest, DetailsAndApplicationShareTheAmountBySellingValue)
{
    const struct {
        const char* name;
        Items lines;
        const char* amount;
        QStringList nets;
        const char* rate;
    } cases[] = {
        {"one line", {productLine(A, 2, "25")}, "10", {"10"}, "20"},
        {"three lines", {productLine(A, 1, "10"), productLine(B, 1, "10"), productLine(C, 1, "10")}, "10",
         {"3.33333", "3.33333", "3.33333"}, nullptr},
        // Products that sell for nothing share the amount per unit: 9 over 3 units.
        {"all free", {productLine(A, 1, "0"), productLine(B, 2, "0")}, "9", {"3", "6"}, "100"},
        {"half a unit", {productLine(A, 0.5, "20")}, "10", {}, nullptr},
    };
    for (const auto& c : cases) {
        auto result = resultFor(c.lines);
        result->order->items.clear();
        auto made = std::make_shared<VQPromotionRedemptionBundle>();
        made->redemptionAmount = dec(c.amount);
        made->ruleUid = 1;
        made->promotionUid = 10;
        for (const auto& line : c.lines)
            made->redemptionItems.append(line->copy());
        VQNPromotionRedemptionProcessor::processDiscountDetailWithBundle(*made);
        result->redemptionBundles.append(made);
        result->applyRedemptionBundles(result->redemptionBundles);
        QStringList nets;
        for (const auto& line : result->appliedItems) {
            nets.append(line->netAmount.stringValue());
            EXPECT_EQ(line->promotionUid, 10) << c.name;
            if (c.rate) {
                EXPECT_EQ(line->discount, dec(c.rate)) << c.name;
            }
        }
        EXPECT_EQ(nets, c.nets) << c.name;
    }
    // The detail of a unit priced 20 in a bundle worth 20 for 10: rate 50, 10 off.
    VQPromotionRedemptionBundle half;
    half.redemptionAmount = dec("10");
    half.redemptionItems = {productLine(C, 1, "20")};
    VQNPromotionRedemptionProcessor::processDiscountDetailWithBundle(half);
    const auto& detail = half.redemptionItems.first()->discountDetails.last();
    EXPECT_EQ(detail->discountType, QStringLiteral("PROMOTION_PRODUCT_REDEMPTION"));
    EXPECT_EQ(detail->discountRate, dec("50"));
    EXPECT_EQ(detail->discountAmount, dec("10"));
}

TEST_F(RedemptionTest, EngineRunPricesTheRedeemedUnitAndTheRestInFull)
{
    addRule(1, promotiontypes::ProductRedemption);
    addGroup(10, 1, "100", "10", {B, C}, 1);
    const Items cart{productLine(A, 2, "60"), productLine(B, 1, "30"), productLine(C, 2, "20")};
    const auto result = price(cart);
    EXPECT_EQ(quantities(result->appliedItems), quantities(cart));
    EXPECT_EQ(result->netAmount, dec("180")); // 120 + 30 + 20 + one C for 10
    int redeemed = 0;
    for (const auto& line : result->appliedItems) {
        if (line->promotionUid == 10) {
            ++redeemed;
            EXPECT_EQ(line->productUid, C);
            EXPECT_EQ(line->netAmount, dec("10"));
        }
    }
    EXPECT_EQ(redeemed, 1);
}

} // namespace redemptiontest
