#include "ComboFixture.h"

#include "promotion/VQPromotionCombosBundle.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QStringList>

namespace combobundletest {

class ComboBundleTest : public ComboTest {
public:
    // A bundle of copies of the lines, as the combo processor leaves it.
    static std::shared_ptr<VQPromotionCombosBundle> bundleOf(std::int64_t groupUid, const char* price, const Items& lines,
                                                             std::int64_t multiple = 1)
    {
        auto bundle = std::make_shared<VQPromotionCombosBundle>();
        bundle->comboGroupUid = groupUid;
        bundle->promotionUid = groupUid;
        bundle->ruleUid = 1;
        bundle->minMultiple = multiple;
        bundle->comboPrice = dec(price);
        for (const auto& line : lines)
            bundle->combosList.append(line->copy());
        return bundle;
    }
    static std::shared_ptr<VQDiscountDetail> detail(const char* type, const char* amount)
    {
        auto made = std::make_shared<VQDiscountDetail>();
        made->discountType = QString::fromLatin1(type);
        made->discountAmount = dec(amount);
        made->discountRate = dec("100");
        return made;
    }
    // "product net @discount" per applied line.
    static QStringList priced(const VQPromotionResult& result)
    {
        QStringList out;
        for (const auto& line : result.appliedItems)
            out.append(QStringLiteral("%1 %2 @%3")
                           .arg(line->productUid)
                           .arg(line->netAmount.stringValue(), line->discount.stringValue()));
        return out;
    }
};

TEST_F(ComboBundleTest, ThePayableAmountIsSpreadBySellingValue)
{
    // The drink carries a surcharge of 3 in group 5.
    addComboGroup(5, 1, "30", {{2001}, {2002, 1, 0, "", "3"}});
    const struct {
        const char* name;
        const char* price;
        Items lines;
        QStringList priced;
    } cases[] = {
        {"surcharge", "30", {line(2001, 1, "20"), line(2002, 1, "10")}, {"2001 22 @110", "2002 11 @110"}},
        {"below the value", "40", {line(2001, 1, "30"), line(2003, 1, "10"), line(2004, 1, "10")},
         {"2001 24 @80", "2003 8 @80", "2004 8 @80"}},
        {"a free line", "24", {line(2001, 1, "30"), line(2003, 1, "0")}, {"2001 24 @80", "2003 0 @100"}},
        // Free lines alone: the price is shared by the units, not paid once per line.
        {"nothing to weigh by", "8", {line(2003, 1, "0"), line(2004, 3, "0")}, {"2003 2 @100", "2004 6 @100"}},
    };
    for (const auto& c : cases) {
        auto result = resultFor(c.lines);
        result->applyCombosBundles({bundleOf(5, c.price, c.lines)});
        EXPECT_EQ(priced(*result), c.priced) << c.name;
    }
}

TEST_F(ComboBundleTest, OtherDiscountsOfTheLinesComeOffThePayableAmount)
{
    addComboGroup(5, 1, "30", {{2001}, {2002, 1, 0, "", "3"}});
    auto drink = line(2002, 1, "10");
    drink->discountDetails.append(detail("ITEM_MANUAL_DISCOUNT", "2"));
    auto result = resultFor({line(2001, 1, "20"), line(2002, 1, "10")});
    result->applyCombosBundles({bundleOf(5, "30", {line(2001, 1, "20"), drink})});
    ASSERT_EQ(result->appliedItems.size(), 2);
    const auto burger = result->appliedItems.at(0)->netAmount;
    const auto rest = result->appliedItems.at(1)->netAmount;
    EXPECT_GT(burger, dec("20.666666"));
    EXPECT_LT(burger, dec("20.666667"));
    EXPECT_EQ(burger + rest, dec("31"));
}

TEST_F(ComboBundleTest, AnAttributePriceIsAddedAfterTheShare)
{
    addComboGroup(5, 1, "40", {{2001}, {2002}});
    auto fries = withAttribute(line(2002, 2, "10"), "a1", "2");
    auto result = resultFor({line(2001, 1, "30"), fries});
    result->applyCombosBundles({bundleOf(5, "40", {line(2001, 1, "30"), fries})});
    EXPECT_EQ(priced(*result), (QStringList{"2001 24 @80", "2002 20 @80"}));
}

TEST_F(ComboBundleTest, EveryRunWithCombosRecordsHowOftenEachGroupMatched)
{
    addComboGroup(5, 1, "30", {{2001}, {2002}});
    auto result = resultFor({line(2001, 3, "20"), line(2002, 3, "10"), line(2003, 1, "5")});

    result->applyCombosBundles({});
    EXPECT_TRUE(storedMultiples().isEmpty()) << "no combo, no row";

    // The later bundle of a group gives its count; an old-form combo counts under 0.
    result->applyCombosBundles({bundleOf(5, "30", {line(2001, 1, "20"), line(2002, 1, "10")}),
                                bundleOf(5, "60", {line(2001, 2, "20"), line(2002, 2, "10")}, 2),
                                bundleOf(0, "5", {line(2003, 1, "5")})});
    EXPECT_EQ(storedMultiples(), (QStringList{"0=1", "5=2"}));
    const auto& oldForm = *result->appliedItems.last();
    EXPECT_EQ(oldForm.comboGroupUid, 0);
    EXPECT_EQ(oldForm.promotionUid, 0);
}

TEST_F(ComboBundleTest, ATrialApplicationLeavesTheRecordAlone)
{
    addComboGroup(5, 1, "30", {{2001}, {2002}});
    auto result = resultFor({line(2001, 1, "20"), line(2002, 1, "10")});
    result->comboBundles.append(bundleOf(5, "30", {line(2001, 1, "20"), line(2002, 1, "10")}, 3));
    result->netAmountExceptItems({});
    EXPECT_TRUE(storedMultiples().isEmpty());
    result->apply();
    EXPECT_EQ(storedMultiples(), (QStringList{"5=3"}));
}

TEST_F(ComboBundleTest, TheEnteredLinesLoseTheirComboMarksOnly)
{
    addComboGroup(5, 1, "30", {{2001}, {2002}});
    auto entered = line(2003, 1, "5");
    entered->discountTypes = {QStringLiteral("PROMOTION_COMBO"), QStringLiteral("ITEM_MANUAL_DISCOUNT")};
    entered->discountDetails = {detail("PROMOTION_COMBO", "1"), detail("ITEM_MANUAL_DISCOUNT", "2")};
    auto result = resultFor({line(2001, 1, "20"), line(2002, 1, "10"), entered});
    result->applyCombosBundles({bundleOf(5, "30", {line(2001, 1, "20"), line(2002, 1, "10")})});
    const auto& kept = *result->originalItems.last();
    EXPECT_EQ(kept.discountTypes, QStringList{QStringLiteral("ITEM_MANUAL_DISCOUNT")});
    ASSERT_EQ(kept.discountDetails.size(), 1);
    EXPECT_EQ(kept.discountDetails.first()->discountType, QStringLiteral("ITEM_MANUAL_DISCOUNT"));
}

} // namespace combobundletest
