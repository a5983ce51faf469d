#include "RuleFixture.h"

#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionGiftBundle.h"
#include "promotion/VQPromotionGiftProcessor.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QMap>

#include <chrono>
#include <future>
#include <vector>

class GiftTest : public RuleTest {
public:
    struct Row {
        std::int64_t uid;
        std::int64_t ruleUid = 1;
        const char* requireProducts = "";
        const char* giftProducts = "";
        const char* requireSelection = "";
        const char* giftSelection = "";
        int basket = 0;
        int gift = 0;
        int limitTimes = 0;
    };
    static void addRow(const Row& row)
    {
        exec(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,`gift_product_set`,"
                            "`require_selection_set`,`gift_selection_set`,`basketProductOptionQuantity`,"
                            "`giftProductOptionQuantity`,`limitTimes`) values(?,?,?,?,?,?,?,?,?)"),
             {QString::number(row.uid), QString::number(row.ruleUid), QLatin1String(row.requireProducts),
              QLatin1String(row.giftProducts), QLatin1String(row.requireSelection), QLatin1String(row.giftSelection),
              row.basket, row.gift, row.limitTimes});
    }
    static void reset()
    {
        exec(QStringLiteral("delete from `promotion_rule`"));
        exec(QStringLiteral("delete from `promotion_gift`"));
        VQPromotionCacheOper::clearMemory();
        addRule(1, promotiontypes::Gift);
    }
    // "required | gifts" per bundle, each line as product x units.
    static QStringList bundles(const VQPromotionResult& result)
    {
        QStringList out;
        const auto lines = [](const Items& items) {
            QStringList parts;
            for (const auto& item : items)
                parts.append(QStringLiteral("%1x%2").arg(item->productUid).arg(item->quantity));
            return parts.join(QLatin1Char(' '));
        };
        for (const auto& bundle : result.giftBundles)
            out.append(lines(bundle->requireItems) + QStringLiteral(" | ") + lines(bundle->giftItems));
        return out;
    }
    static std::shared_ptr<VQPromotionResult> give(const Items& lines)
    {
        auto result = resultFor(lines);
        VQPromotionGiftProcessor processor;
        run(processor, *result);
        return result;
    }
};

TEST_F(GiftTest, FixedProductsAsOftenAsTheLimitAllows)
{
    const struct {
        const char* name;
        std::vector<Row> rows;
        Items cart;
        QStringList made;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"no limit", {{1, 1, "1001:1", "1002:1"}}, {line(1001, 3, "10"), line(1002, 3, "4")},
         {"1001x1 | 1002x1", "1001x1 | 1002x1", "1001x1 | 1002x1"}, {}},
        {"limit 2", {{1, 1, "1001:1", "1002:1", "", "", 0, 0, 2}}, {line(1001, 3, "10"), line(1002, 3, "4")},
         {"1001x1 | 1002x1", "1001x1 | 1002x1"}, {{1001, 1}, {1002, 1}}},
        // The rows of a rule share its limit.
        {"two rows, limit 1",
         {{1, 1, "1001:1", "1002:1", "", "", 0, 0, 1}, {2, 1, "1001:1", "1002:1", "", "", 0, 0, 1}},
         {line(1001, 2, "10"), line(1002, 2, "4")}, {"1001x1 | 1002x1"}, {{1001, 1}, {1002, 1}}},
        {"required and gift of one line", {{1, 1, "1001:2", "1001:1"}}, {line(1001, 3, "10")}, {"1001x2 | 1001x1"}, {}},
        {"too few on the first line", {{1, 1, "1001:2", "1001:1"}},
         {line(1001, 2, "10"), line(1001, 2, "10", "100", QStringLiteral("R"))}, {}, {{1001, 4}}},
    };
    for (const auto& c : cases) {
        reset();
        for (const auto& row : c.rows)
            addRow(row);
        const auto result = give(c.cart);
        EXPECT_EQ(bundles(*result), c.made) << c.name;
        EXPECT_EQ(quantities(result->order->items), c.left) << c.name;
    }
}

TEST_F(GiftTest, BasketGivesItsCheapestUnitsAndTwoSelectionsDeductGifts)
{
    addSelectionRule(500, false);
    for (int i = 1; i <= 4; ++i)
        addSelectionItem(i, 500, "product", 1000 + i, 1);
    addSelectionRule(600, false);
    addSelectionItem(9, 600, "product", 1002, 1);
    const Items four{line(1001, 1, "10"), line(1002, 1, "5"), line(1003, 1, "2"), line(1004, 1, "1")};
    const struct {
        const char* name;
        Row row;
        Items cart;
        QStringList made;
        QMap<std::int64_t, double> left;
    } cases[] = {
        {"basket 2, gift 1", {1, 1, "", "", "500:1", "", 2, 1}, four, {"1001x1 | 1004x1", "1002x1 | 1003x1"}, {}},
        {"basket 3, gift 1", {1, 1, "", "", "500:1", "", 3, 1}, {line(1001, 1, "10"), line(1002, 1, "5"), line(1003, 1, "2")},
         {"1001x1 1002x1 | 1003x1"}, {}},
        {"one line of three", {1, 1, "", "", "500:1", "", 3, 1}, {line(1001, 3, "10")}, {"1001x2 | 1001x1"}, {}},
        {"gift not below the basket", {1, 1, "", "", "500:1", "", 2, 2, 1}, four, {" | 1004x1 1003x1"},
         {{1001, 1}, {1002, 1}}},
        // The gift unit of 1002 cannot count as required too.
        {"two selections", {1, 1, "", "", "500:2", "600:1"}, {line(1001, 1, "10"), line(1002, 2, "5")},
         {"1001x1 1002x1 | 1002x1"}, {}},
        {"basket from the first entry", {1, 1, "", "", "500:1", "600:1"}, {line(1001, 1, "10"), line(1002, 3, "5")},
         {"1001x1 | 1002x1", "1002x1 | 1002x1"}, {}},
    };
    for (const auto& c : cases) {
        reset();
        addRow(c.row);
        const auto result = give(c.cart);
        EXPECT_EQ(bundles(*result), c.made) << c.name;
        EXPECT_EQ(quantities(result->order->items), c.left) << c.name;
    }
}

TEST_F(GiftTest, FractionsCountDownToWholeUnits)
{
    const Items taken = VQPromotionGiftProcessor::takeUnits({line(1001, 0.5, "1"), line(1002, 3, "1")}, 2, false);
    ASSERT_EQ(taken.size(), 2);
    EXPECT_DOUBLE_EQ(taken[0]->quantity, 0.5);
    EXPECT_DOUBLE_EQ(taken[1]->quantity, 1);
    EXPECT_TRUE(VQPromotionGiftProcessor::takeUnits({line(1001, 0, "1")}, 2, true).isEmpty());
}

TEST_F(GiftTest, GiftLinesCarryOneGiftDetailAndCostNothing)
{
    reset();
    addRow({1, 1, "1001:1", "1002:1", "", "", 0, 0, 2});
    auto stale = line(1002, 2, "8");
    auto old = std::make_shared<VQDiscountDetail>();
    old->discountType = QStringLiteral("PROMOTION_GIFT");
    stale->discountDetails.append(old);
    const auto result = give({line(1001, 2, "10"), stale});
    ASSERT_EQ(result->giftBundles.size(), 2);
    for (const auto& bundle : result->giftBundles) {
        const auto& gift = bundle->giftItems.first();
        ASSERT_EQ(gift->discountDetails.size(), 1);
        EXPECT_EQ(gift->discountDetails[0]->discountRate, dec("0"));
        EXPECT_EQ(gift->discountDetails[0]->discountAmount, dec("8"));
        EXPECT_EQ(gift->discountDetails[0]->discountRuleUid, 1);
        EXPECT_EQ(gift->discountTypes, QStringList{"PROMOTION_GIFT"});
    }
    const auto priced = price({line(1001, 2, "10"), line(1002, 2, "8")});
    EXPECT_EQ(priced->netAmount, dec("20"));
    for (const auto& applied : priced->appliedItems) {
        if (applied->productUid == 1002) {
            EXPECT_EQ(applied->discount, dec("0"));
            EXPECT_EQ(applied->netAmount, dec("0"));
            EXPECT_EQ(applied->promotionUid, 1);
        }
    }
}

TEST_F(GiftTest, ApplicationsThatTakeNothingEndTheRow)
{
    addSelectionRule(500, false);
    addSelectionItem(1, 500, "product", 1001, 1);
    const Row rows[] = {
        {1, 1, "1001:0", "1002:0"},
        {1, 1, "", "", "500:1", "", 0, 0},
        {1, 1, "", "", "500:0", "500:0", 0, 0},
    };
    for (const Row& row : rows) {
        reset();
        addRow(row);
        auto result = resultFor({line(1001, 2, "10"), line(1002, 1, "4")});
        VQPromotionData data = runData();
        auto done = std::async(std::launch::async, [&] {
            VQPromotionGiftProcessor processor;
            processor.processWithResult(*result, data);
        });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << row.requireProducts;
        EXPECT_TRUE(result->giftBundles.isEmpty());
        EXPECT_EQ(quantities(result->order->items), (QMap<std::int64_t, double>{{1001, 2}, {1002, 1}}));
    }
}

// With a member at 90 on a rule that allows it, the member discount takes a
// tenth of the free unit and the gift the rest: the gift stays free, and the
// bought unit pays the member price.
TEST_F(GiftTest, AFreeGiftStaysFreeUnderTheMemberRate)
{
    addProduct({1001, 7, "10"});
    addProduct({1002, 7, "8"});
    addRule(1, promotiontypes::Gift, QStringLiteral("`enjoyCustomerDiscount`=1"));
    addRow({1, 1, "1001:1", "1002:1"});
    const auto result = price({productLine(1001, 1, "10"), productLine(1002, 1, "8")}, member("90"));
    ASSERT_EQ(result->appliedItems.size(), 2);
    for (const auto& applied : result->appliedItems) {
        SCOPED_TRACE(applied->productUid);
        EXPECT_EQ(applied->netAmount, applied->productUid == 1002 ? dec("0") : dec("9"));
        EXPECT_TRUE(applied->discountTypes.contains(QStringLiteral("CUSTOMER_DISCOUNT")));
    }
    const auto& gift = *result->appliedItems.at(result->appliedItems.at(0)->productUid == 1002 ? 0 : 1);
    ASSERT_EQ(gift.discountDetails.size(), 2);
    EXPECT_EQ(gift.discountDetails.at(0)->discountAmount, dec("7.2"));
    EXPECT_EQ(gift.discountDetails.at(1)->discountAmount, dec("0.8"));
    EXPECT_EQ(result->netAmount, dec("9"));
}
