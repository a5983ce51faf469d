#include "RuleFixture.h"

#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"

#include <QMap>
#include <QStringList>

using PricingRunTest = RuleTest;

// A member cart that meets a gift, a second-product pair and a product
// discount: each promotion takes its own units, the member rate covers the
// rest, and every unit of the cart comes back exactly once.
TEST_F(PricingRunTest, MemberCartWithEveryRuleKind)
{
    addRule(1, promotiontypes::Gift);
    exec(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,`gift_product_set`) "
                        "values('11','1','2001:2','2002:1')"));
    addRule(2, promotiontypes::SecondProductHalfPrice);
    exec(QStringLiteral("insert into `promotion_group`(`uid`,`rule_uid`,`second_product_discount`) values('20','2','50')"));
    exec(QStringLiteral("insert into `promotion_half_price`(`uid`,`rule_uid`,`group_uid`,`product_uid`) "
                        "values('21','2','20','3001')"));
    addRule(3, promotiontypes::ProductDiscount);
    exec(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`) "
                        "values('31','3','4001','80')"));
    for (const std::int64_t uid : {2001, 2002, 3001, 4001, 5001})
        addProduct({uid, 7});

    const Items cart{productLine(2001, 2, "10"), productLine(2002, 1, "8"), productLine(3001, 3, "6"),
                     productLine(4001, 2, "5"), productLine(5001, 1, "20")};
    const auto result = price(cart, member("90"));

    // Gift 20 + 0, pair 6 + 3, product discount 8, member rate on 3001 and 5001: 5.4 + 18.
    EXPECT_EQ(result->netAmount, dec("60.4"));
    EXPECT_EQ(quantities(result->appliedItems), quantities(cart));
    QMap<std::int64_t, QStringList> codes;
    for (const auto& line : result->appliedItems) {
        for (const auto& detail : line->discountDetails)
            codes[line->productUid].append(detail->discountType);
    }
    EXPECT_EQ(codes.value(2002), QStringList{"PROMOTION_GIFT"});
    EXPECT_EQ(codes.value(3001), (QStringList{"PROMOTION_PRODUCT_HALF_PRICE", "CUSTOMER_DISCOUNT"}));
    EXPECT_EQ(codes.value(4001), QStringList{"PROMOTION_PRODUCT_DISCOUNT"});
    EXPECT_EQ(codes.value(5001), QStringList{"CUSTOMER_DISCOUNT"});
    EXPECT_FALSE(codes.contains(2001));
}
