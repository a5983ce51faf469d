// The order as it is paid: whole-order discount and surcharges written into
// the lines, and the member's shopping cards paying what they cover.
#include "EngineFixture.h"

#include "members/VQLocalShoppingCard.h"
#include "members/VQMember.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/Clock.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonObject>

namespace {

class PayFinaliseTest : public EngineTest {
public:
    static std::shared_ptr<VQLocalShoppingCard> card(std::int64_t uid, const char* balance, QList<std::int64_t> products,
                                                     const char* start = "2026-01-01 00:00:00",
                                                     const char* expiry = "2027-01-01 00:00:00")
    {
        auto c = std::make_shared<VQLocalShoppingCard>();
        c->uid = uid;
        c->balance = dec(balance);
        c->productUids = products;
        c->startUseDateTime = QString::fromLatin1(start);
        c->expireDateTime = QString::fromLatin1(expiry);
        return c;
    }
    static std::shared_ptr<VQItem> lineOf(std::int64_t product, const char* amount)
    {
        auto item = std::make_shared<VQItem>();
        item->productUid = product;
        item->quantity = 1;
        item->netAmount = dec(amount);
        return item;
    }
    static std::shared_ptr<VQTicketPayment> pay(const char* method, const char* amount)
    {
        auto p = std::make_shared<VQTicketPayment>();
        p->payMethod = QString::fromUtf8(method);
        p->amount = dec(amount);
        return p;
    }
    static std::shared_ptr<VQShoppingCardCost> cost(std::int64_t uid, const char* amount)
    {
        auto c = std::make_shared<VQShoppingCardCost>();
        c->uid = uid;
        c->amount = dec(amount);
        return c;
    }
    static QList<QString> amounts(const VQOrderManager::CardCosts& costs)
    {
        QList<QString> result;
        for (const auto& c : costs)
            result << c->amount.stringValue();
        return result;
    }
};

TEST_F(PayFinaliseTest, WholeOrderDiscountAndSurchargeGoIntoTheLines)
{
    const auto tea = addProduct(1, QStringLiteral("10"));
    const auto cake = addProduct(2, QStringLiteral("10"));
    VQOrderManager engine;
    auto three = tap(tea, 3);
    engine.actualAddToSalesListFromSummaryItem(three);
    auto two = tap(cake, 2);
    two.existingRemarks = QList<QJsonObject>{QJsonObject{{"id", 1}, {"name", "珍珠"}, {"price", "1.5"}},
                                             QJsonObject{{"id", 2}, {"name", "椰果"}, {"price", "0.5"}}};
    engine.actualAddToSalesListFromSummaryItem(two);

    VQPayInfo info;
    const auto paid = engine.preFinalizeOrder(info, dec("90"));
    ASSERT_EQ(paid->items.size(), 2);
    std::shared_ptr<VQItem> plain;
    std::shared_ptr<VQItem> topped;
    for (const auto& item : paid->items)
        (item->productUid == 1 ? plain : topped) = item;
    ASSERT_TRUE(plain && topped);
    EXPECT_EQ(plain->discount, dec("90"));
    EXPECT_EQ(plain->netAmount, dec("27"));
    ASSERT_EQ(plain->discountDetails.size(), 1);
    EXPECT_EQ(plain->discountDetails[0]->discountType, QStringLiteral("ENTIRE_DISCOUNT"));
    EXPECT_EQ(plain->discountDetails[0]->discountRate, dec("90"));
    EXPECT_EQ(plain->discountDetails[0]->discountAmount, dec("1"));
    // 10 × 2 at 90 % is 18, then the surcharge 2 per unit: +4.
    EXPECT_EQ(topped->netAmount, dec("22"));
    EXPECT_EQ(paid->netAmount, dec("49"));

    // The engine's own lines are untouched: a second run gives the same lines.
    const auto again = engine.preFinalizeOrder(info, dec("90"));
    ASSERT_EQ(again->items.size(), paid->items.size());
    for (qsizetype i = 0; i < paid->items.size(); ++i) {
        EXPECT_EQ(again->items[i]->rowValues(), paid->items[i]->rowValues()) << i;
        EXPECT_EQ(again->items[i]->discountDetails.size(), paid->items[i]->discountDetails.size()) << i;
    }
}

TEST_F(PayFinaliseTest, ValidCardsPayWhatTheyCover)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    struct Case {
        const char* name;
        QList<std::shared_ptr<VQLocalShoppingCard>> cards;
        QList<QString> costs;
        QList<const char*> netAfter;
    };
    const Case cases[] = {
        {"not started yet", {card(1, "50", {1}, "2026-12-17 12:00:01")}, {}, {"30", "20"}},
        {"expired", {card(1, "50", {1}, "2026-01-01 00:00:00", "2026-12-17 11:59:59")}, {}, {"30", "20"}},
        {"expiring this second", {card(1, "50", {1}, "2026-01-01 00:00:00", "2026-12-17 12:00:00")}, {"30"}, {"0", "20"}},
        {"no balance", {card(1, "0", {1})}, {}, {"30", "20"}},
        {"balance above what it covers", {card(1, "100", {1})}, {"30"}, {"0", "20"}},
        {"two cards on one product", {card(1, "25", {1}), card(2, "50", {1, 2})}, {"25", "25"}, {"0", "0"}},
    };
    for (const Case& c : cases) {
        VQOrderManager engine;
        engine.member = std::make_shared<VQMember>();
        VQOrderManager::Cards cards;
        QStringList balances;
        for (const auto& each : c.cards) {
            cards.append(each);
            balances << each->balance.stringValue();
        }
        engine.setCustomerShoppingCardList(cards);
        VQOrderManager::Items lines{lineOf(1, "30"), lineOf(2, "20")};
        engine.processCustomerShoppingCardWithOrderItems(lines);
        EXPECT_EQ(amounts(engine.maxShoppingCardCostList.value_or(VQOrderManager::CardCosts())), c.costs) << c.name;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(lines[i]->netAmount, dec(c.netAfter[i])) << c.name << " line " << i;
        // The member's cards themselves never change.
        for (qsizetype i = 0; i < c.cards.size(); ++i)
            EXPECT_EQ(c.cards[i]->balance.stringValue(), balances[i]) << c.name;
    }
}

TEST_F(PayFinaliseTest, CardAmountsComeOutOfTheStoredValuePayment)
{
    struct Case {
        const char* name;
        const char* orderNet;
        QList<std::shared_ptr<VQTicketPayment>> payments;
        QList<QString> used;
        QList<QString> after; // payMethod:amount of the returned lines
    };
    const Case cases[] = {
        {"30/10 fitted to 20 of 80", "80", {pay("储值卡", "20"), pay("现金", "60")}, {"7.5", "2.5"},
         {"储值卡:10", "现金:60", "购物卡:10"}},
        {"two stored-value lines give it up once", "100", {pay("储值卡", "20"), pay("储值卡", "5")}, {"7.5", "2.5"},
         {"储值卡:10", "储值卡:5", "购物卡:10"}},
        {"cards cover the whole payment", "40", {pay("储值卡", "40")}, {"30", "10"}, {"购物卡:40"}},
    };
    for (const Case& c : cases) {
        VQOrderManager engine;
        engine.order->netAmount = dec(c.orderNet);
        engine.maxShoppingCardCostList = VQOrderManager::CardCosts{cost(1, "30"), cost(2, "10")};
        const auto result = engine.processCustomerShoppingCardWithTicketpayments(c.payments);
        QList<QString> after;
        for (const auto& p : result) {
            after << p->payMethod + QLatin1Char(':') + p->amount.stringValue();
            if (p->payMethod == QStringLiteral("购物卡")) {
                EXPECT_EQ(p->payMethodCode, 19) << c.name;
            }
        }
        EXPECT_EQ(after, c.after) << c.name;
        ASSERT_TRUE(engine.order->shoppingCardCosts) << c.name;
        EXPECT_EQ(amounts(*engine.order->shoppingCardCosts), c.used) << c.name;
    }

    // A list that already carries the card payment comes back as it was.
    VQOrderManager engine;
    engine.maxShoppingCardCostList = VQOrderManager::CardCosts{cost(1, "30")};
    auto card = pay("购物卡", "5");
    card->payMethodCode = 19;
    const VQOrderManager::Payments done{pay("储值卡", "20"), card};
    EXPECT_EQ(engine.processCustomerShoppingCardWithTicketpayments(done), done);
}

} // namespace
