#include "RuleFixture.h"

#include "members/VQCustomerPointExchangeProduct.h"
#include "promotion/VQPromotion.h"
#include "sale/order/VQOrder.h"

#include <utility>
#include <vector>

namespace pointexchangetest {

class PointExchangeTest : public RuleTest {
public:
    // One price per entry, with the products listed under it.
    static void offer(VQPromotion& engine, const std::vector<std::pair<const char*, std::vector<std::int64_t>>>& prices)
    {
        engine.customerPointExchangeProductMap.clear();
        for (const auto& [price, uids] : prices) {
            QList<std::shared_ptr<VQCustomerPointExchangeProduct>> products;
            for (const auto uid : uids) {
                auto product = std::make_shared<VQCustomerPointExchangeProduct>();
                product->productUid = uid;
                product->pointExchangeOneProduct = dec(price);
                products.append(product);
            }
            engine.customerPointExchangeProductMap.append({dec(price), products});
        }
    }
    static std::shared_ptr<VQMember> withPoints(const char* points)
    {
        auto made = member("100");
        made->point = dec(points);
        return made;
    }
    // "product x units" of the exchange lines, in order.
    static QStringList described(const Items& lines)
    {
        QStringList out;
        for (const auto& item : lines)
            out.append(QStringLiteral("%1x%2").arg(item->productUid).arg(item->quantity));
        return out;
    }
};

TEST_F(PointExchangeTest, PointsBuyWholeUnitsDearestAndComboLinesFirst)
{
    auto combo = line(1003, 1, "1");
    combo->comboGroupUid = 9;
    const struct {
        const char* name;
        const char* points;
        std::vector<std::pair<const char*, std::vector<std::int64_t>>> prices;
        Items cart;
        QStringList exchanged;
        QStringList pool;
    } cases[] = {
        {"250 points at 100", "250", {{"100", {1001}}}, {line(1001, 3, "20")}, {"1001x2"}, {"1001x1"}},
        // Entered B first, A (dearer) spends first and leaves 20 points.
        {"dearest first", "120", {{"100", {1001}}, {"50", {1002}}}, {line(1002, 1, "10"), line(1001, 1, "20")},
         {"1001x1"}, {"1002x1"}},
        {"2.5 gives two", "500", {{"100", {1001}}}, {line(1001, 2.5, "20")}, {"1001x2"}, {"1001x0.5"}},
        {"exactly the price", "100", {{"100", {1001}}}, {line(1001, 1, "20")}, {"1001x1"}, {}},
        {"combo line first", "100", {{"100", {1001, 1003}}}, {line(1001, 1, "20"), combo}, {"1003x1"}, {"1001x1"}},
        // A price of 0 buys nothing and no dearer price is tried for the line.
        {"price 0", "500", {{"0", {1001}}, {"100", {1001}}}, {line(1001, 1, "20")}, {"1001x0"}, {"1001x1"}},
        {"no exchange product", "500", {{"100", {1002}}}, {line(1001, 1, "20")}, {}, {"1001x1"}},
    };
    for (const auto& c : cases) {
        VQPromotion engine;
        offer(engine, c.prices);
        VQOrder order;
        order.member = withPoints(c.points);
        for (const auto& item : c.cart)
            order.items.append(item->copy());
        const auto exchanged = engine.processMemberPointExchange(order, c.cart);
        ASSERT_TRUE(exchanged) << c.name;
        EXPECT_EQ(described(*exchanged), c.exchanged) << c.name;
        EXPECT_EQ(described(order.items), c.pool) << c.name;
        for (const auto& item : *exchanged) {
            EXPECT_TRUE(item->isPointExchange) << c.name;
            EXPECT_EQ(item->netAmount, dec("0")) << c.name;
        }
    }
    VQPromotion engine;
    offer(engine, {{"100", {1001}}});
    VQOrder anonymous;
    anonymous.items = {line(1001, 3, "20")};
    EXPECT_FALSE(engine.processMemberPointExchange(anonymous, anonymous.items));
}

TEST_F(PointExchangeTest, ARunPricesExchangedUnitsAtNothingOnlyWhenSwitchedOn)
{
    const Items cart{productLine(1001, 3, "20")};
    for (const bool on : {false, true}) {
        VQOrder order;
        order.uid = 42;
        order.member = withPoints("250");
        order.items = {cart.first()->copy()};
        VQPromotion engine;
        offer(engine, {{"100", {1001}}});
        const auto result = engine.applyTo(order, cart, cart, on);
        EXPECT_EQ(quantities(result->appliedItems), quantities(cart)) << on;
        EXPECT_EQ(result->netAmount, on ? dec("20") : dec("60")) << on;
    }
}

} // namespace pointexchangetest
