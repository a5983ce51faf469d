#include "ComboFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCombosBundle.h"
#include "promotion/VQPromotionCombosProcessor.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QStringList>

namespace combomatchingtest {

constexpr std::int64_t kBurger = 2001;
constexpr std::int64_t kFries = 2002;
constexpr std::int64_t kCoke = 2003;
constexpr std::int64_t kSprite = 2004;
constexpr std::int64_t kCola = 2005;

class ComboMatchingTest : public ComboTest {
public:
    static std::shared_ptr<VQPromotionResult> matched(const Items& lines,
                                                      const QList<std::shared_ptr<VQNLockPromotionComboGroup>>& locks = {})
    {
        auto result = resultFor(lines);
        VQPromotionCombosProcessor processor;
        processor.lockPromotionComboGroups = locks;
        result->lockPromotionComboGroups = locks;
        run(processor, *result);
        return result;
    }
    // "product xquantity@price" per pool line.
    static QStringList pool(const VQPromotionResult& result)
    {
        QStringList out;
        for (const auto& line : result.order->items)
            out.append(QStringLiteral("%1 x%2@%3").arg(line->productUid).arg(line->quantity).arg(
                line->productSellingPrice.stringValue()));
        return out;
    }
    static platform::Decimal comboDetailAmount(const VQItem& line)
    {
        for (const auto& detail : line.discountDetails) {
            if (detail->discountType == QLatin1String("PROMOTION_COMBO"))
                return detail->discountAmount;
        }
        return platform::Decimal::notANumber();
    }
    // Burger and fries (no package) plus one of coke or sprite (package 30).
    static void addMealWithDrink()
    {
        addOptionPackage(30, 1, "drink");
        addComboGroup(7, 1, "25", {{kBurger, 1, 0, "1"}, {kFries, 1, 0, "2"}, {kCoke, 1, 30, "3"}, {kSprite, 1, 30, "4"}});
    }
};

TEST_F(ComboMatchingTest, RequiredProductsMatchAsManySetsAsTheLinesHold)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    const auto result = matched({line(kBurger, 3, "15"), line(kFries, 2, "8")});
    EXPECT_EQ(bundles(*result), QStringList{"0 x2 =40: 2001 x2@15, 2002 x2@8"});
    EXPECT_EQ(pool(*result), QStringList{"2001 x1@15"});
    // 40 over a value of 46: every line pays the same share.
    const auto& burger = *result->comboBundles.first()->combosList.first();
    EXPECT_EQ(burger.discountTypes, QStringList{QStringLiteral("PROMOTION_COMBO")});
    EXPECT_EQ(burger.discountDetails.first()->discountRuleUid, 1);
}

TEST_F(ComboMatchingTest, TheDearerComboTakesASharedProductFirst)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    addComboGroup(6, 2, "25", {{kBurger}, {kCola}});
    const auto result = matched({line(kBurger, 2, "15"), line(kFries, 1, "8"), line(kCola, 1, "12")});
    EXPECT_EQ(bundles(*result), (QStringList{"0 x1 =25: 2001 x1@15, 2005 x1@12", "0 x1 =20: 2001 x1@15, 2002 x1@8"}));
    EXPECT_TRUE(pool(*result).isEmpty());
}

TEST_F(ComboMatchingTest, LinesOfOneProductAtOtherPricesKeepTheirPrices)
{
    addComboGroup(5, 1, "30", {{kBurger, 2}, {kFries}});
    const auto result = matched({lineWithUid(1, kBurger, 1, "15"), lineWithUid(2, kBurger, 2, "12"), line(kFries, 1, "8")});
    // The cheaper units first; each line gives its units once.
    EXPECT_EQ(bundles(*result), QStringList{"0 x1 =30: 2001 x2@12, 2002 x1@8"});
    EXPECT_EQ(pool(*result), QStringList{"2001 x1@15"});

    const auto whole = matched({lineWithUid(1, kBurger, 1, "15"), lineWithUid(2, kBurger, 1, "12"), line(kFries, 1, "8")});
    EXPECT_EQ(bundles(*whole), QStringList{"0 x1 =30: 2001 x1@12, 2001 x1@15, 2002 x1@8"});
    EXPECT_TRUE(pool(*whole).isEmpty());
}

TEST_F(ComboMatchingTest, TheComboPriceBindsInBothDirections)
{
    addComboGroup(5, 1, "40", {{kBurger}, {kFries}, {kCoke}});
    const auto above = matched({line(kBurger, 1, "20"), line(kFries, 1, "10"), line(kCoke, 1, "0")});
    ASSERT_EQ(above->comboBundles.size(), 1);
    const auto& lines = above->comboBundles.first()->combosList;
    // In row order: burger, fries, coke; the free coke has nothing to lose.
    EXPECT_LT(comboDetailAmount(*lines.at(0)), dec("0"));
    EXPECT_LT(comboDetailAmount(*lines.at(1)), dec("0"));
    EXPECT_TRUE(comboDetailAmount(*lines.at(2)).isZero());

    // Free lines alone still form the combo, at rate 0, and no unit is lost.
    exec(QStringLiteral("update `promotion_combo_group` set `combo_price`='0'"));
    exec(QStringLiteral("update `promotion_combos` set `combo_price`='0'"));
    VQPromotionCacheOper::clearMemory();
    const auto free = matched({line(kBurger, 1, "0"), line(kFries, 1, "0"), line(kCoke, 1, "0")});
    EXPECT_EQ(bundles(*free), QStringList{"0 x1 =0: 2001 x1@0, 2002 x1@0, 2003 x1@0"});
    EXPECT_TRUE(pool(*free).isEmpty());
    const auto priced = price({line(kBurger, 1, "0"), line(kFries, 1, "0"), line(kCoke, 1, "0")});
    EXPECT_EQ(quantities(priced->appliedItems), (QMap<std::int64_t, double>{{kBurger, 1}, {kFries, 1}, {kCoke, 1}}));
}

TEST_F(ComboMatchingTest, LockedCombosArePricedOnTheirOwnLines)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    // The cart keeps each locked combo's lines apart by their batch.
    const auto batched = [](Items lines, std::int64_t batch) {
        for (const auto& line : lines)
            line->groupBatchUId = batch;
        return lines;
    };
    const Items first = batched({lineWithUid(11, kBurger, 1, "15", 5), lineWithUid(12, kFries, 1, "8", 5)}, 1);
    const Items second = batched({lineWithUid(21, kBurger, 1, "15", 5), lineWithUid(22, kFries, 1, "8", 5)}, 2);
    Items cart = first + second;
    cart << lineWithUid(31, kBurger, 1, "15") << lineWithUid(32, kFries, 1, "8");
    const auto result = matched(cart, {locked(5, first, 1), locked(5, second, 2)});
    EXPECT_EQ(result->comboBundles.size(), 3);
    EXPECT_TRUE(pool(*result).isEmpty());
    EXPECT_EQ(result->lockPromotionComboGroups.size(), 2);
}

TEST_F(ComboMatchingTest, ALockedComboThatCannotBeFilledIsSoldLoose)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    const Items lonely = {lineWithUid(11, kBurger, 1, "15", 5)};
    const auto result = matched(lonely, {locked(5, lonely)});
    EXPECT_TRUE(result->comboBundles.isEmpty());
    ASSERT_EQ(result->order->items.size(), 1);
    const auto& back = *result->order->items.first();
    EXPECT_EQ(back.comboGroupUid, 0);
    EXPECT_EQ(back.discount, dec("100"));
    EXPECT_EQ(back.quantity, 1);
}

TEST_F(ComboMatchingTest, ALockedComboWhoseRuleEndedDissolvesForTheRun)
{
    insertRule(1, QStringLiteral("PromotionCombo"), QStringLiteral("2026-01-01 00:00:00"),
               QStringLiteral("2026-05-31 23:59:59"));
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    addComboGroup(6, 2, "25", {{kBurger}, {kCola}});
    const Items mine = {lineWithUid(11, kBurger, 1, "15", 5), lineWithUid(12, kFries, 1, "8", 5)};
    const auto result = matched(mine, {locked(5, mine)});
    EXPECT_TRUE(result->comboBundles.isEmpty());
    EXPECT_TRUE(result->lockPromotionComboGroups.isEmpty());
    // Its lines are loose lines now, each once.
    EXPECT_EQ(quantities(result->order->items), (QMap<std::int64_t, double>{{kBurger, 1}, {kFries, 1}}));
}

TEST_F(ComboMatchingTest, OptionPackagesTrimToTheSmallestMultiple)
{
    addMealWithDrink();
    const struct {
        const char* name;
        Items cart;
        QStringList bundles;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"two drinks", {line(kBurger, 2, "15"), line(kFries, 2, "8"), line(kCoke, 1, "5"), line(kSprite, 1, "6")},
         {"7 x2 =50: 2001 x2@15, 2002 x2@8, 2004 x1@6, 2003 x1@5"}, {}},
        {"one drink", {line(kBurger, 2, "15"), line(kFries, 2, "8"), line(kCoke, 1, "5")},
         {"7 x1 =25: 2001 x1@15, 2002 x1@8, 2003 x1@5"}, {{kBurger, 1}, {kFries, 1}}},
        // Rows without a package are each required: two burgers are no burger and fries.
        {"no fries", {line(kBurger, 2, "15"), line(kCoke, 2, "5")}, {}, {{kBurger, 2}, {kCoke, 2}}},
        {"a fraction of a drink", {line(kBurger, 2, "15"), line(kFries, 2, "8"), line(kCoke, 2.5, "5")},
         {"7 x2 =50: 2001 x2@15, 2002 x2@8, 2003 x2@5"}, {{kCoke, 0.5}}},
    };
    for (const auto& c : cases) {
        const auto result = matched(c.cart);
        EXPECT_EQ(bundles(*result), c.bundles) << c.name;
        EXPECT_EQ(quantities(result->order->items), c.left) << c.name;
    }
}

TEST_F(ComboMatchingTest, WithoutAutomaticMatchingOnlyComboLinesEnterOptionPackages)
{
    addMealWithDrink();
    setComboConfig(QStringLiteral("0"));
    // A restaurant: the retail editions always match automatically.
    VQNTradeVersionControl::setVersion(1);
    VQNTradeVersionControl::reloadForTesting();
    const Items loose = {line(kBurger, 1, "15"), line(kFries, 1, "8"), line(kCoke, 1, "5")};
    const Items picked = {lineWithUid(11, kBurger, 1, "15", 7), lineWithUid(12, kFries, 1, "8", 7),
                          lineWithUid(13, kCoke, 1, "5", 7)};

    // The new combo interface matches option packages only with a locked combo.
    EXPECT_TRUE(matched(loose)->comboBundles.isEmpty());
    EXPECT_TRUE(matched(picked)->comboBundles.isEmpty());

    // The beauty edition keeps the old interface with automatic matching off.
    VQNTradeVersionControl::setVersion(6);
    VQNTradeVersionControl::reloadForTesting();
    EXPECT_TRUE(matched(loose)->comboBundles.isEmpty());
    EXPECT_EQ(matched(picked)->comboBundles.size(), 1);
}

TEST_F(ComboMatchingTest, TheEngineRecordsTheCombosOfTheSale)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
    const auto result = price({line(kBurger, 3, "15"), line(kFries, 2, "8")});
    EXPECT_EQ(storedMultiples(), QStringList{"0=2"});
    EXPECT_EQ(result->netAmount, dec("55"));
}

} // namespace combomatchingtest
