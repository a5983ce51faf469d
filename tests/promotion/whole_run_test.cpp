#include "RuleFixture.h"

#include "members/VQCustomerPointExchangeProduct.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQOrder.h"


namespace wholeruntest {

// Whatever kinds take part, a run neither loses nor invents units, never
// prices a negative quantity, and its net amount is its lines' sum.
class WholeRunTest : public RuleTest {
public:
    void SetUp() override
    {
        RuleTest::SetUp();
        for (std::int64_t uid = 1001; uid <= 1006; ++uid)
            addProduct({uid, 7, "10"});
    }
    static void seed(int kinds)
    {
        exec(QStringLiteral("delete from `promotion_rule`"));
        VQPromotionCacheOper::clearMemory();
        if (kinds & 1) { // a gift: 2 × 1001 give 1 × 1002
            addRule(1, promotiontypes::Gift, QStringLiteral("`enjoyCustomerDiscount`=1"));
            exec(QStringLiteral("insert or replace into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,"
                                "`gift_product_set`) values('1','1','1001:2','1002:1')"));
        }
        if (kinds & 2) { // a redemption: 30 of anything gives one 1003 or 1004 for 1
            addRule(2, promotiontypes::ProductRedemption, QStringLiteral("`enjoyCustomerDiscount`=1"));
            exec(QStringLiteral("insert or replace into `promotion_product_redemption_group`(`uid`,`promotionRuleUid`,"
                                "`requireTotalAmount`,`redemptionPrice`) values('20','2','30','1')"));
            exec(QStringLiteral("insert or replace into `promotion_option_package`(`uid`,`optionQuantity`) values('21',1)"));
            for (const char* product : {"1003", "1004"})
                exec(QStringLiteral("insert or replace into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                                    "`promotionProductRedemptionGroupUid`,`productUid`,`promotionOptionPackageUid`) "
                                    "values(?,'2','20',?,'21')"),
                     {QLatin1String(product), QLatin1String(product)});
        }
        if (kinds & 4) { // cash back: 7 on every 20
            addRule(3, promotiontypes::CashBack, QStringLiteral("`enjoyCustomerDiscount`=1"));
            exec(QStringLiteral("insert or replace into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,"
                                "`back_amount`) values('30','3','20','7')"));
        }
    }
};

TEST_F(WholeRunTest, UnitsAreKeptAndTheNetAmountIsTheLinesSum)
{
    auto weighed = productLine(1005, 2.75, "8.4");
    const Items cart{productLine(1001, 3, "10"), productLine(1002, 2, "10"), productLine(1003, 1.5, "10"),
                     productLine(1004, 2, "10"), weighed, productLine(1006, 1, "10", false)};
    for (int kinds = 0; kinds < 8; ++kinds) {
        seed(kinds);
        for (const bool withMember : {false, true}) {
            for (const bool points : {false, true}) {
                auto buyer = withMember ? member("90") : nullptr;
                if (buyer)
                    buyer->point = dec("150");
                VQOrder order;
                order.uid = 42;
                order.member = buyer;
                for (qsizetype i = 0; i < cart.size(); ++i) {
                    cart[i]->order = i;
                    order.items.append(cart[i]->copy());
                }
                VQPromotion engine;
                auto exchange = std::make_shared<VQCustomerPointExchangeProduct>();
                exchange->productUid = 1004;
                engine.customerPointExchangeProductMap = {{dec("100"), {exchange}}};
                const auto result = engine.applyTo(order, cart, cart, points);
                const QString name = QStringLiteral("kinds %1 member %2 points %3").arg(kinds).arg(withMember).arg(points);
                EXPECT_EQ(quantities(result->appliedItems), quantities(cart)) << qPrintable(name);
                platform::Decimal sum;
                for (const auto& line : result->appliedItems) {
                    EXPECT_GE(line->quantity, 0) << qPrintable(name);
                    sum = sum + line->netAmount;
                }
                EXPECT_EQ(result->netAmount, sum) << qPrintable(name);
            }
        }
    }
}

} // namespace wholeruntest
