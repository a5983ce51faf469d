#include "ComboFixture.h"
#include "RuleFixture.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBackBundle.h"
#include "promotion/VQPromotionCashBackProcessor.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionRedemptionBundle.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

namespace cashbacktest {

constexpr std::int64_t A = 1001; // member discount allowed
constexpr std::int64_t E = 1005; // never member-discounted

class CashBackTest : public RuleTest {
public:
    void SetUp() override
    {
        RuleTest::SetUp();
        addProduct({A, 7, "50"});
        addProduct({1002, 7, "300"});
        addProduct({E, 7, "100", nullptr, false});
    }
    static void addRow(std::int64_t uid, std::int64_t ruleUid, const char* required, const char* back, int stackable = 5)
    {
        exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,`back_amount`,"
                            "`stackableQuantity`) values(?,?,?,?,?)"),
             {QString::number(uid), QString::number(ruleUid), QLatin1String(required), QLatin1String(back), stackable});
    }
    // Binds the rule to coupon template 70 and selects `uses` uses of it.
    static void selectCoupons(std::int64_t ruleUid, int uses)
    {
        exec(QStringLiteral("update `promotion_rule` set `promotion_coupon_uid`='70' where `uid`=?"),
             {QString::number(ruleUid)});
        exec(QStringLiteral("insert or replace into `promotion_coupon`(`uid`,`enable`) values('70',1)"));
        auto coupon = std::make_shared<VQNLocalCoupon>();
        coupon->uid = 70;
        coupon->code = QStringLiteral("C70");
        coupon->userCount = uses;
        VQPromotionCouponHelper::setPromotionCouponList({coupon});
    }
    static void reset()
    {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_cash_back`"));
        VQPromotionCouponHelper::clearPromotionCoupons();
        VQPromotionCacheOper::clearMemory();
    }
    static std::shared_ptr<VQPromotionResult> giveBack(const Items& cart)
    {
        auto result = resultFor(cart);
        VQPromotionCashBackProcessor processor;
        run(processor, *result);
        return result;
    }
};

TEST_F(CashBackTest, MultipleIsBoundByCouponsAndStacking)
{
    const struct {
        const char* name;
        Items cart;
        const char* required;
        int coupons; // 0: the rule takes no coupon
        int stackable;
        const char* back;
        int multiple;
        const char* given;
    } cases[] = {
        {"no coupon", {line(1002, 1, "300"), line(A, 1, "50")}, "100", 0, 5, "10", 1, "10"},
        {"three coupons", {line(1002, 1, "300"), line(A, 1, "50")}, "100", 3, 5, "10", 3, "30"},
        {"stackable 2", {line(1002, 1, "300"), line(A, 1, "50")}, "100", 3, 2, "10", 2, "20"},
        {"exactly the required amount", {line(A, 2, "50")}, "100", 3, 5, "10", 1, "10"},
        {"back above the total", {line(A, 1, "50"), line(1002, 1, "30")}, "10", 0, 5, "500", 1, "80"},
    };
    for (const auto& c : cases) {
        reset();
        addRule(1, promotiontypes::CashBack);
        addRow(10, 1, c.required, c.back, c.stackable);
        if (c.coupons > 0)
            selectCoupons(1, c.coupons);
        const auto result = giveBack(c.cart);
        ASSERT_EQ(result->cashBackBundles.size(), 1) << c.name;
        const auto& bundle = *result->cashBackBundles.first();
        EXPECT_EQ(bundle.multiple, c.multiple) << c.name;
        EXPECT_EQ(bundle.backAmount, dec(c.given)) << c.name;
        EXPECT_EQ(bundle.items.size(), c.cart.size()) << c.name;
        EXPECT_TRUE(result->order->items.isEmpty()) << c.name;
    }
    // Giving back everything leaves nothing to pay on any line.
    reset();
    addRule(1, promotiontypes::CashBack);
    addRow(10, 1, "10", "500");
    const auto whole = giveBack({line(A, 1, "50"), line(1002, 1, "30")});
    for (const auto& item : whole->cashBackBundles.first()->items)
        EXPECT_EQ(item->discountDetails.last()->discountRate, dec("0"));
}

TEST_F(CashBackTest, MoneyBackFollowsEachLinesShare)
{
    addRule(1, promotiontypes::CashBack);
    addRow(10, 1, "100", "40");
    // A costs a quarter of 400, so it carries a quarter of the 40 back: 5 on each of its two units.
    const auto result = giveBack({line(A, 2, "50"), line(1002, 1, "300")});
    ASSERT_EQ(result->cashBackBundles.size(), 1);
    const auto& items = result->cashBackBundles.first()->items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->discountDetails.last()->discountAmount, dec("5"));
    EXPECT_EQ(items[1]->discountDetails.last()->discountAmount, dec("30"));
    EXPECT_EQ(items[0]->discountDetails.last()->discountRate, dec("90"));
    result->apply();
    EXPECT_EQ(result->netAmount, dec("360"));
}

TEST_F(CashBackTest, HigherBackFirstAndNoneBesideARedemption)
{
    addRule(1, promotiontypes::CashBack);
    addRow(10, 1, "100", "10");
    addRow(11, 1, "100", "20");
    auto result = giveBack({line(1002, 1, "300")});
    ASSERT_EQ(result->cashBackBundles.size(), 1);
    EXPECT_EQ(result->cashBackBundles.first()->promotionUid, 11);

    result = resultFor({line(1002, 1, "300")});
    result->redemptionBundles.append(std::make_shared<VQPromotionRedemptionBundle>());
    VQPromotionCashBackProcessor processor;
    run(processor, *result);
    EXPECT_TRUE(result->cashBackBundles.isEmpty());
    EXPECT_EQ(result->order->items.size(), 1);
}

TEST_F(CashBackTest, MemberLinesCountOnlyWhereTheRuleAllowsTheMemberDiscount)
{
    // A is member-discounted (90 % of 200); E, a line without code, never is (100).
    auto noCode = productLine(E, 1, "100", false);
    noCode->isNoCodeProduct = true;
    const Items cart{productLine(A, 4, "50"), noCode};
    for (const bool enjoy : {false, true}) {
        reset();
        addRule(1, promotiontypes::CashBack, enjoy ? QStringLiteral("`enjoyCustomerDiscount`=1") : QString());
        addRow(10, 1, "100", "10");
        const auto result = price(cart, member("90"));
        QStringList made;
        for (const auto& bundle : result->cashBackBundles) {
            QStringList lines;
            for (const auto& item : bundle->items)
                lines.append(QString::number(item->productUid));
            made.append(lines.join(QLatin1Char(' ')));
        }
        // Two pools, two bundles; the member pool only when the rule allows it.
        EXPECT_EQ(made, enjoy ? QStringList({"1001", "1005"}) : QStringList({"1005"})) << enjoy;
        EXPECT_EQ(result->memberBundles.isEmpty(), enjoy) << enjoy;
        EXPECT_EQ(quantities(result->appliedItems), quantities(cart)) << enjoy;
        // 180 - 10 back and 100 - 10 back; without the member pool A keeps its member price.
        EXPECT_EQ(result->netAmount, enjoy ? dec("260") : dec("270")) << enjoy;
    }
}

TEST_F(CashBackTest, ApplicationCompoundsTheDetailRates)
{
    const auto detail = [](const char* type, const char* rate, const char* amount) {
        auto made = std::make_shared<VQDiscountDetail>();
        made->discountType = QLatin1String(type);
        made->discountRate = dec(rate);
        made->discountAmount = dec(amount);
        return made;
    };
    for (const bool enjoy : {false, true}) {
        auto result = resultFor({});
        auto item = line(A, 3, "10");
        item->discountDetails = {detail("CUSTOMER_DISCOUNT", "90", "1"), detail("PROMOTION_CASH_BACK", "80", "1.8")};
        VQPromotionCashBackBundle bundle;
        bundle.items = {item};
        bundle.ruleUid = 1;
        bundle.promotionUid = 10;
        bundle.enjoyCustomerDiscount = enjoy;
        result->computeCashBackBundle(bundle);
        ASSERT_EQ(result->appliedItems.size(), 1);
        const auto& applied = *result->appliedItems.first();
        EXPECT_EQ(applied.discount, dec("72")) << enjoy;
        // From the rate, or exactly from the amounts: (10 - 1 - 1.8) x 3.
        EXPECT_EQ(applied.netAmount, dec("21.6")) << enjoy;
        EXPECT_EQ(applied.promotionUid, 10);
    }
    auto empty = resultFor({});
    empty->computeCashBackBundle(VQPromotionCashBackBundle());
    EXPECT_TRUE(empty->appliedItems.isEmpty());
}

TEST_F(CashBackTest, WithCouponsCashBackRunsFirstAndItsLinesGetTheMemberDiscount)
{
    addRule(1, promotiontypes::CashBack, QStringLiteral("`enjoyCustomerDiscount`=1"));
    addRow(10, 1, "100", "10");
    selectCoupons(1, 1);
    const auto result = price({productLine(A, 4, "50")}, member("90"));
    ASSERT_EQ(result->cashBackBundles.size(), 1);
    const auto& item = *result->cashBackBundles.first()->items.first();
    ASSERT_EQ(item.discountDetails.size(), 2);
    const auto& back = *item.discountDetails.first();
    EXPECT_EQ(back.discountType, QStringLiteral("PROMOTION_CASH_BACK"));
    EXPECT_EQ(back.discountAmount, dec("2.5")); // 10 back over 4 units, from the price before the member discount
    EXPECT_EQ(item.discountDetails.last()->discountType, QStringLiteral("CUSTOMER_DISCOUNT"));
    // The cash back's rate is of the member price: (45 - 2.5) / 45.
    EXPECT_NEAR(back.discountRate.doubleValue(), 94.4444, 1e-3);
    EXPECT_TRUE(result->memberBundles.isEmpty());
    EXPECT_EQ(result->netAmount, dec("170")); // (50 - 2.5 - 5) x 4
}

// Combos in a sale with cash back: their lines count at the combo price, carry
// their share of the money back inside the combo's price, never join the cash
// back's own lines and are priced once, whether the cash back is given or not.
class CashBackComboTest : public ComboTest {};

TEST_F(CashBackComboTest, ComboLinesKeepTheirComboAndCarryTheirShare)
{
    constexpr std::int64_t kBurger = 2001;
    constexpr std::int64_t kFries = 2002;
    constexpr std::int64_t kDrink = 2003;
    addProduct({A, 7, "300"});
    const auto addRuleAndRow = [](const char* required, const char* back, bool enjoy) {
        addRule(50, promotiontypes::CashBack, enjoy ? QStringLiteral("`enjoyCustomerDiscount`=1") : QString());
        exec(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,`back_amount`,"
                            "`stackableQuantity`) values('60','50',?,?,5)"),
             {QLatin1String(required), QLatin1String(back)});
    };
    const struct {
        const char* name;
        bool packages; // an option-package group, else an old-form one
        bool withA;
        bool member;
        const char* required;
        const char* back;
        const char* burger; // what the combo's lines pay in the end
        const char* fries;
        const char* net;
        qsizetype backLines;
    } cases[] = {
        // 300 + 20 of the combo: a tenth back on every line, 2 of it inside the combo.
        {"old-form combo", false, true, false, "320", "32", "10.8", "7.2", "288", 1},
        {"option-package combo", true, true, false, "320", "32", "10.8", "7.2", "288", 1},
        // The combo alone does not reach 100: no cash back, and it is priced once.
        {"below the required amount", false, false, false, "100", "10", "12", "8", "20", 0},
        // The member's 270 and the combo's 20 in the member pool: 29 back.
        {"combo beside member lines", false, true, true, "290", "29", "10.8", "7.2", "261", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"promotion_rule", "promotion_cash_back", "promotion_combo_group", "promotion_combos",
                                  "promotion_option_package"})
            exec(QStringLiteral("delete from `%1`").arg(QLatin1String(table)));
        VQPromotionCacheOper::clearMemory();
        if (c.packages) {
            addOptionPackage(30, 1, "drink");
            addComboGroup(7, 1, "20", {{kBurger, 1, 0, "1"}, {kFries, 1, 0, "2"}, {kDrink, 1, 30, "3"}});
        } else {
            addComboGroup(5, 1, "20", {{kBurger}, {kFries}});
        }
        addRuleAndRow(c.required, c.back, c.member);
        Items cart{line(kBurger, 1, "12"), line(kFries, 1, "8")};
        if (c.packages)
            cart.append(line(kDrink, 1, "0"));
        if (c.withA)
            cart.append(productLine(A, 1, "300"));
        const auto result = price(cart, c.member ? member("90") : nullptr);

        EXPECT_EQ(quantities(result->appliedItems), quantities(cart));
        ASSERT_EQ(result->comboBundles.size(), 1);
        for (const auto& applied : result->appliedItems) {
            if (applied->productUid == kBurger) {
                EXPECT_EQ(applied->netAmount, dec(c.burger));
            } else if (applied->productUid == kFries) {
                EXPECT_EQ(applied->netAmount, dec(c.fries));
            }
        }
        qsizetype backLines = 0;
        for (const auto& bundle : result->cashBackBundles) {
            backLines += bundle->items.size();
            for (const auto& item : bundle->items)
                EXPECT_EQ(item->productUid, A);
        }
        EXPECT_EQ(backLines, c.backLines);
        EXPECT_EQ(result->netAmount, dec(c.net));
        EXPECT_TRUE(result->order->items.isEmpty());
    }
}

} // namespace cashbacktest
