// The amount check of a paid order: lines add up to what was received, and
// discount details agree with the lines' amounts.
#include "OrderFixture.h"

#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "promotion/VQPromotion.h"
#include "sale/order/VQDiscountDetail.h"

namespace {

class AmountCheckTest : public OrderTest {
public:
    void SetUp() override
    {
        OrderTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db)); });
        VQUserConfigAssist::clearCache();
        VQPromotion engine; // the promotion list of a run
        engine.resetPromotionProcessors();
    }
    void TearDown() override
    {
        VQUserConfigAssist::clearCache();
        OrderTest::TearDown();
    }
    static std::shared_ptr<VQDiscountDetail> detail(const char* type, const char* rate, const char* amount)
    {
        auto d = std::make_shared<VQDiscountDetail>();
        d->discountType = QString::fromLatin1(type);
        d->discountRate = dec(rate);
        d->discountAmount = dec(amount);
        return d;
    }
    static VQOrder orderOf(const char* received, QList<const char*> amounts)
    {
        VQOrder order;
        order.realReceiveAmount = dec(received);
        order.ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{payment("现金", 1, received)};
        std::int64_t uid = 0;
        for (const char* amount : amounts)
        {
            ++uid;
            order.items.append(line(uid, uid, 1, amount));
        }
        return order;
    }
};

TEST_F(AmountCheckTest, DifferenceGoesOntoTheLastLine)
{
    struct Case {
        const char* received;
        QList<const char*> lines;
        bool refund;
        const char* lastAfter;
        const char* paymentAfter;
    };
    const Case cases[] = {
        {"10", {"3.334", "6.664"}, false, "6.674", "10"},
        {"10.005", {"3", "7"}, false, "7", "10.005"},   // the difference rounds down to 0
        {"9.995", {"3", "7"}, false, "6.99", "9.995"},
        {"10.129", {"3", "7"}, true, "7.12", "10.12"},  // a refund compares the received amount as 10.12
    };
    for (const Case& c : cases) {
        VQOrder order = orderOf(c.received, c.lines);
        order.refund = c.refund;
        order.checkItemAmountWithNetAmount();
        EXPECT_EQ(order.items.last()->netAmount, dec(c.lastAfter)) << c.received;
        EXPECT_EQ(order.ticketpayments->first()->amount, dec(c.paymentAfter)) << c.received;
    }
}

TEST_F(AmountCheckTest, FeesComeOffTheTargetUnlessPricesIncludeTax)
{
    VQOrder order = orderOf("12", {"4", "6"});
    order.taxFeeRate = dec("2");
    order.checkItemAmountWithNetAmount();
    EXPECT_EQ(order.items.last()->netAmount, dec("6"));

    ASSERT_TRUE(insertRow(QStringLiteral("user_config"),
                          {{QStringLiteral("configTypeNumber"), 133}, {QStringLiteral("configValue"), QStringLiteral("1")}}));
    VQUserConfigAssist::clearCache();
    VQOrder inclusive = orderOf("12", {"4", "6"});
    inclusive.taxFeeRate = dec("2");
    inclusive.checkItemAmountWithNetAmount();
    EXPECT_EQ(inclusive.items.last()->netAmount, dec("8"));
}

TEST_F(AmountCheckTest, RewritesOfDiscountDetails)
{
    VQOrder order;
    // One detail on the adjusted last line: 10 × 2 paid 16.
    auto one = line(1, 1, 2, "16");
    one->productSellingPrice = dec("10");
    one->discountDetails = {detail("PROMOTION_PRODUCT_DISCOUNT", "100", "0")};
    order.resetItemDiscountDetail(*one, true);
    EXPECT_EQ(one->discountDetails[0]->discountRate, dec("80"));
    EXPECT_EQ(one->discountDetails[0]->discountAmount, dec("2"));

    // Member 90 % then a cash back: the cash back takes what is left; a type
    // outside the promotion list goes.
    auto two = line(2, 2, 1, "7.2");
    two->productSellingPrice = dec("10");
    auto member = detail("CUSTOMER_DISCOUNT", "90", "1");
    two->discountDetails = {detail("PROMOTION_CASH_BACK", "100", "0"), detail("SOMETHING_ELSE", "50", "5"), member};
    order.resetItemDiscountDetail(*two, true);
    ASSERT_EQ(two->discountDetails.size(), 2);
    EXPECT_EQ(two->discountDetails[0], member);
    EXPECT_EQ(member->discountRate, dec("90"));
    EXPECT_EQ(member->discountAmount, dec("1"));
    EXPECT_EQ(two->discountDetails[1]->discountRate, dec("80"));
    EXPECT_EQ(two->discountDetails[1]->discountAmount, dec("1.8"));

    // A combo line gets its amount from price and discount, whatever it held.
    auto combo = line(3, 3, 3, "99");
    combo->productSellingPrice = dec("5");
    combo->discount = dec("80");
    order.resetItemDiscountDetail(*combo, false);
    EXPECT_EQ(combo->netAmount, dec("12"));
}

TEST_F(AmountCheckTest, MemberDiscountThatGaveNothingIsDropped)
{
    struct Case {
        const char* rate;
        const char* amount;
        bool kept;
    };
    const Case cases[] = {{"100", "0", false}, {"100", "0.5", true}, {"101", "0", true}};
    for (const Case& c : cases) {
        VQOrder order = orderOf("10", {"10"});
        order.items[0]->discountDetails = {detail("CUSTOMER_DISCOUNT", c.rate, c.amount)};
        order.checkItemAmountWithNetAmount();
        EXPECT_EQ(order.items[0]->discountDetails.size(), c.kept ? 1 : 0) << c.rate << " " << c.amount;
    }
}

} // namespace
