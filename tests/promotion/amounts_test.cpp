#include "EngineFixture.h"

#include "fees/VQNUniversalPayMethod.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQCustomerPriceExt.h"
#include "sale/order/VQDiscountDetail.h"

#include <QLocale>

#include <clocale>

namespace {

// Runs the block once as it is and once with a German locale, where the
// decimal separator is a comma.
template <class Block>
void inBothLocales(Block block)
{
    block();
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    SCOPED_TRACE("German locale");
    block();
    std::setlocale(LC_NUMERIC, restore.c_str());
    QLocale::setDefault(saved);
}

} // namespace

using AmountsTest = EngineTest;

TEST_F(AmountsTest, LineAndListAmountsRoundAsPriced)
{
    inBothLocales([] {
        struct Case {
            const char* price;
            const char* discount;
            double quantity;
            const char* amount;
        };
        const Case cases[] = {
            {"9.99", "85", 3, "25.4745"},      // exact, nothing to round
            {"1.00005", "50", 1, "0.50002"},   // a tie goes to the even digit
            {"1.00007", "50", 1, "0.50004"},
            {"100000", "100", 0.3333333, "33333.3"}, // the quantity enters with six decimals
            {"10", "120", 1, "12"},            // a raised price
        };
        for (const Case& c : cases) {
            const auto item = EngineTest::line(1, c.quantity, c.price, c.discount);
            EXPECT_EQ(VQPromotionResult::calcItemAmount(*item), dec(c.amount)) << c.price << " " << c.discount;
        }

        struct Total {
            const char* price;
            const char* discount;
            double quantity;
            const char* total;
        };
        const Total totals[] = {{"10", "85", 3, "25.5"}, {"0.25", "50", 1, "0.12"}, {"0.75", "50", 1, "0.38"}};
        for (const Total& t : totals) {
            EXPECT_EQ(VQPromotionUtil::totalAmountWithItems({EngineTest::line(1, t.quantity, t.price, t.discount)}),
                      dec(t.total))
                << t.price;
        }
        auto combo = EngineTest::line(2, 1, "9.9");
        combo->comboGroupUid = 5;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = QStringLiteral("PROMOTION_COMBO");
        detail->discountRate = dec("50");
        combo->discountDetails = {detail};
        EXPECT_EQ(VQPromotionUtil::totalAmountWithItems({combo}), dec("4.95"));
        EXPECT_EQ(VQPromotionUtil::totalAmountWithItems({}), dec("0"));

        auto remarks = EngineTest::withAttribute(EngineTest::withAttribute(EngineTest::line(3, 2, "1"), "1", "2"), "2", "3.5");
        EngineTest::withAttribute(remarks, "3", "free");
        EXPECT_EQ(VQPromotionResult::computeRemarkPriceByItem(*remarks), dec("11"));
    });
}

TEST_F(AmountsTest, TotalsSumNetCostAndProfitByLineKind)
{
    VQPromotionResult result;
    auto plain = withAttribute(withAttribute(line(1, 2, "10"), "1", "2"), "2", "3.5");
    plain->netAmount = dec("20");
    plain->productBuyingPrice = dec("6");
    auto combo = withAttribute(line(2, 1, "30"), "1", "4");
    combo->comboGroupUid = 9;
    combo->netAmount = dec("25");
    combo->productBuyingPrice = dec("10");
    auto exchange = withAttribute(line(3, 1, "0"), "1", "1");
    exchange->isPointExchange = true;
    exchange->netAmount = dec("0");
    exchange->productBuyingPrice = dec("8");
    auto pass = line(4, 3, "0");
    pass->netAmount = dec("0");
    pass->customerPassProductCost = QJsonObject{{QStringLiteral("unitPrice"), QStringLiteral("12")}};
    auto zero = line(5, 0, "7");
    zero->netAmount = dec("0");
    result.appliedItems = {plain, combo, exchange, pass, zero};
    result.orderNoticeAmount = dec("50");
    result.summaryAmount();

    EXPECT_EQ(plain->netAmount, dec("31"));   // 20 + (2 + 3.5) x 2
    EXPECT_EQ(plain->netProfit, dec("8"));    // before the attributes
    EXPECT_EQ(combo->netAmount, dec("25"));   // taken as its step set it
    EXPECT_TRUE(combo->netProfit.isNaN());
    EXPECT_EQ(exchange->netAmount, dec("1"));
    EXPECT_EQ(exchange->netProfit, dec("-8"));
    EXPECT_EQ(pass->customerPassProductCost->value(QStringLiteral("useTime")).toDouble(), 3);
    EXPECT_EQ(pass->customerPassProductCost->value(QStringLiteral("totalAmount")).toDouble(), 36);
    EXPECT_EQ(result.netAmount, dec("107"));  // 31 + 25 + 1 + 0 + 0 + 50
    EXPECT_EQ(result.totalCost, dec("22"));   // 12 + 10; point exchange left out
    EXPECT_EQ(result.appliedItems.size(), 4); // the zero line left after being summed
    EXPECT_EQ(result.taxFee, dec("0"));
    EXPECT_EQ(result.serviceFee, dec("0"));

    // 3 % of 107, less the share the pass-product line's 36 covers.
    VQNUniversalPayMethod card;
    card.payMethodCode = 6;
    card.surcharge = dec("3");
    result.computeExtraChargeWithUniversalPayMethod(card);
    result.computeExtraChargeWithUniversalPayMethod(card);
    EXPECT_EQ(result.extraCharge, dec("2.13"));
    EXPECT_EQ(result.extraChargeRate, dec("3"));
    EXPECT_EQ(result.netAmount, dec("109.13"));
    result.removeExtraCharge();
    result.removeExtraCharge();
    EXPECT_EQ(result.netAmount, dec("107"));
    EXPECT_EQ(result.extraCharge, dec("0"));
}

TEST_F(AmountsTest, EmptySaleHasNoticeAmountAndZeroFees)
{
    VQPromotionResult result;
    result.summaryAmount();
    EXPECT_EQ(result.netAmount, dec("0"));
    EXPECT_EQ(result.totalCost, dec("0"));
    EXPECT_EQ(result.taxFee, dec("0"));

    const auto price = std::make_shared<VQCustomerPriceExt>();
    result.setProductUidCustomerPriceExt(123, price);
    EXPECT_EQ(result.customerPriceExtByProductUid(123), price);
    EXPECT_EQ(result.customerPriceExtByProductUid(12), nullptr);
    result.clearProductUidAndCustomerPriceExtMap();
    EXPECT_EQ(result.customerPriceExtByProductUid(123), nullptr);
}
