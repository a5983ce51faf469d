#include "ComboFixture.h"
#include "RuleFixture.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCashBackBundle.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionDiscountBundle.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"

#include <utility>
#include <vector>

namespace couponcounttest {

// Which selected coupons a priced sale used, and how many uses each keeps.
class CouponCountTest : public RuleTest {
public:
    static std::shared_ptr<VQNLocalCoupon> selected(std::int64_t templateUid, int uses)
    {
        auto coupon = std::make_shared<VQNLocalCoupon>();
        coupon->uid = templateUid;
        coupon->userCount = uses;
        coupon->isUseCoupon = true; // a mark left by an earlier sale
        return coupon;
    }
    // An applied line of the promotion carrying a detail of the rule.
    static std::shared_ptr<VQItem> applied(std::int64_t ruleUid, std::int64_t promotionUid)
    {
        auto item = line(1001, 1, "10");
        item->promotionUid = promotionUid;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountRuleUid = ruleUid;
        item->discountDetails.append(detail);
        return item;
    }
    static std::shared_ptr<VQPromotionDiscountBundle> discounted(std::int64_t promotionUid, double units)
    {
        auto bundle = std::make_shared<VQPromotionDiscountBundle>();
        bundle->promotionUid = promotionUid;
        bundle->item = line(1001, units, "10");
        return bundle;
    }
};

TEST_F(CouponCountTest, UsesFollowWhatTheAppliedRulesNeeded)
{
    const struct {
        const char* name;
        int limit;                          // the rule's units per coupon
        std::vector<double> bundleUnits;    // product-discount bundles of promotion 10
        std::vector<int> uses;              // selected entries of template 70
        bool answer;
        std::vector<int> usesAfter;
        std::vector<bool> marks;
    } cases[] = {
        // 3 units at 2 per coupon need two uses.
        {"limit 2, three units", 2, {3}, {3}, true, {2}, {true}},
        {"no limit: one use", 0, {3}, {1, 1}, true, {1, 1}, {true, false}},
        // One use covers a sale of one unit, whatever the limit.
        {"one unit, limit 1", 1, {1}, {3}, true, {1}, {true}},
        {"two bundles of one", 1, {1, 1}, {3}, true, {2}, {true}},
        // A promotion found in no bundle list still needs one use.
        {"no bundle", 1, {}, {2}, true, {1}, {true}},
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("delete from `promotion_rule`"));
        addRule(1, promotiontypes::ProductDiscount,
                QStringLiteral("`maxDiscountableQuantity`=%1, `promotion_coupon_uid`='70'").arg(c.limit));
        VQPromotionCouponHelper::Coupons coupons;
        for (const int uses : c.uses)
            coupons.append(selected(70, uses));
        VQPromotionCouponHelper::setPromotionCouponList(coupons);
        VQPromotionResult result;
        result.appliedItems = {applied(1, 10)};
        for (const double units : c.bundleUnits)
            result.discountBundles.append(discounted(10, units));
        EXPECT_EQ(result.isUseCoupon(), c.answer) << c.name;
        for (std::size_t i = 0; i < c.uses.size(); ++i) {
            EXPECT_EQ(coupons[static_cast<qsizetype>(i)]->userCount, c.usesAfter[i]) << c.name;
            EXPECT_EQ(coupons[static_cast<qsizetype>(i)]->isUseCoupon, c.marks[i]) << c.name;
        }
    }
}

TEST_F(CouponCountTest, CashBackUsesOnePerGrantedBackAndUnappliedRulesUseNone)
{
    exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,`back_amount`) "
                        "values('20','2','100','10'),('21','3','100','0')"));
    addRule(2, promotiontypes::CashBack, QStringLiteral("`promotion_coupon_uid`='70'"));
    addRule(3, promotiontypes::CashBack, QStringLiteral("`promotion_coupon_uid`='71'"));
    addRule(4, promotiontypes::ProductDiscount, QStringLiteral("`promotion_coupon_uid`='72'"));
    const auto cashBack = [](std::int64_t ruleUid, const char* back) {
        auto bundle = std::make_shared<VQPromotionCashBackBundle>();
        bundle->ruleUid = ruleUid;
        bundle->backAmount = dec(back);
        return bundle;
    };
    const VQPromotionCouponHelper::Coupons coupons{selected(70, 5), selected(71, 2), selected(72, 1)};
    VQPromotionCouponHelper::setPromotionCouponList(coupons);
    VQPromotionResult result;
    result.appliedItems = {applied(2, 20), applied(3, 21)};
    result.cashBackBundles = {cashBack(2, "30"), cashBack(3, "30")};
    EXPECT_TRUE(result.isUseCoupon());
    EXPECT_EQ(coupons[0]->userCount, 3); // 30 back at 10 a time
    EXPECT_TRUE(coupons[0]->isUseCoupon);
    // A row that gives nothing back has no multiple: no use.
    EXPECT_FALSE(coupons[1]->isUseCoupon);
    EXPECT_EQ(coupons[1]->userCount, 2);
    // Rule 4 priced no line.
    EXPECT_FALSE(coupons[2]->isUseCoupon);
    EXPECT_EQ(coupons[2]->userCount, 1);

    VQPromotionCouponHelper::clearPromotionCoupons();
    EXPECT_FALSE(result.isUseCoupon());
}

// A combo matched twice under a rule whose coupon covers one combo: a real
// run, then the test, needs two uses of the three selected.
class ComboCouponCountTest : public ComboTest {};

TEST_F(ComboCouponCountTest, EachMatchedComboNeedsItsUse)
{
    addRule(1, promotiontypes::Combo, QStringLiteral("`maxDiscountableQuantity`=1, `promotion_coupon_uid`='70'"));
    exec(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`) values('70',1)"));
    addComboGroup(5, 1, "20", {{2001}, {2002}});
    for (const auto& [sets, usesAfter] : {std::pair{2, 2}, std::pair{1, 1}}) {
        const auto coupon = CouponCountTest::selected(70, 3);
        VQPromotionCouponHelper::setPromotionCouponList({coupon});
        const auto result = price({line(2001, sets, "15"), line(2002, sets, "8")});
        ASSERT_EQ(result->comboBundles.size(), 1) << sets;
        EXPECT_EQ(result->comboBundles.first()->minMultiple, sets);
        EXPECT_TRUE(result->isUseCoupon()) << sets;
        EXPECT_EQ(coupon->userCount, usesAfter) << sets;
    }
    VQPromotionCouponHelper::clearPromotionCoupons();
}

} // namespace couponcounttest
