#include "RuleFixture.h"

#include "members/VQCustomerPassProduct.h"
#include "foundation/money/DecimalHelpers.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductManager.h"
#include "promotion/PassProductQuestion.h"
#include "promotion/VQPromotion.h"
#include "sale/order/VQOrder.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace passproducttest {

constexpr std::int64_t P = 1001;

// A member's pass products over product P (price 10): definition 900 sells 10 uses for 50.
class PassProductTest : public RuleTest {
public:
    void SetUp() override
    {
        RuleTest::SetUp();
        addProduct({P, 7, "10"});
        auto definition = std::make_shared<VQPassProduct>();
        definition->uid = 900;
        definition->productUid = P;
        definition->price = dec("50");
        definition->times = 10;
        VQPassProductManager::setBuyPassProductMap({{900, definition}});
    }
    void TearDown() override
    {
        VQPassProductManager::sharedInstance().clear();
        RuleTest::TearDown();
    }
    struct Card {
        std::int64_t uid;
        int available;
        const char* buyPrice = nullptr;
        int buyTimes = 0;
        int limit = -1; // uses left under a period limit; -1: no limit
    };
    static void cards(const std::vector<Card>& list)
    {
        QList<std::shared_ptr<VQCustomerPassProduct>> made;
        for (const auto& c : list) {
            auto card = std::make_shared<VQCustomerPassProduct>();
            card->uid = c.uid;
            card->passProductUid = 900;
            card->availableTimes = c.available;
            card->buyPrice = c.buyPrice ? dec(c.buyPrice) : platform::Decimal::notANumber();
            card->buyAvailableTimes = c.buyTimes;
            made.append(card);
            VQPassProductManager::sharedInstance().setCustomerPassproductUsage(
                c.uid, {c.limit >= 0, c.limit >= 0 ? c.limit : 0, true});
        }
        VQPassProductManager::setAvailableCustomerPassProductList(made);
    }
    static std::shared_ptr<VQPromotionResult> sell(VQPromotion& engine, double quantity, bool withMember = true)
    {
        const Items cart{productLine(P, quantity, "10")};
        VQOrder order;
        order.uid = 42;
        order.member = withMember ? member("100") : nullptr;
        order.items = {cart.first()->copy()};
        return engine.applyTo(order, cart, cart, false);
    }
    // "uses x unit price" of the pass lines.
    static QStringList passLines(const VQPromotionResult& result)
    {
        QStringList out;
        for (const auto& line : result.appliedItems) {
            if (!line->customerPassProductCost || line->customerPassProductCost->isEmpty())
                continue;
            out.append(QStringLiteral("%1x%2").arg(line->quantity).arg(
                line->customerPassProductCost->value(QStringLiteral("unitPrice")).toDouble()));
        }
        return out;
    }
};

TEST_F(PassProductTest, AskedOnceThenCardsPayForTheLinesTheyCover)
{
    const struct {
        const char* name;
        std::vector<Card> cards;
        double quantity;
        QStringList passes;
        const char* net;
    } cases[] = {
        {"three of five uses", {{1, 5}}, 3, {"3x5"}, "15"},
        {"seven units, five uses", {{1, 5}}, 7, {"5x5"}, "45"}, // 2 units at 10 besides
        {"usage limit 1", {{1, 5, nullptr, 0, 1}}, 3, {"1x5"}, "25"},
        {"two cards", {{1, 2}, {2, 4}}, 3, {"2x5", "1x5"}, "15"},
        {"bought for 100 with 10 uses", {{1, 5, "100", 10}}, 2, {"2x10"}, "20"},
        {"2.5 units", {{1, 5}}, 2.5, {"2x5"}, "15"},
    };
    for (const auto& c : cases) {
        cards(c.cards);
        VQPromotion engine;
        int asked = 0;
        std::function<void(bool)> reply;
        engine.popNoticeUsePassProductBlock = [&](std::function<void(bool)> answer) {
            ++asked;
            reply = std::move(answer);
        };
        // The first run only asks.
        auto result = sell(engine, c.quantity);
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_TRUE(passLines(*result).isEmpty()) << c.name;
        EXPECT_EQ(result->netAmount, dec("10") * foundation::toDecimalNumber(c.quantity)) << c.name;
        reply(true);
        result = sell(engine, c.quantity);
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_EQ(passLines(*result), c.passes) << c.name;
        EXPECT_EQ(result->netAmount, dec(c.net)) << c.name;
        EXPECT_EQ(quantities(result->appliedItems).value(P), c.quantity) << c.name;
    }
    // The pass line's rate is of the units it paid for: 15 for 3 × 10.
    cards({{1, 5}});
    VQPromotion engine;
    engine.isNoticeUsePassProduct = true;
    engine.usePassProduct = true;
    const auto result = sell(engine, 3);
    ASSERT_EQ(result->appliedItems.size(), 1);
    EXPECT_EQ(result->appliedItems.first()->discount, dec("50"));
}

TEST_F(PassProductTest, NoMeansNeverUntilTheCartIsClearedAndNoMemberMeansNoQuestion)
{
    cards({{1, 5}});
    VQPromotion engine;
    int asked = 0;
    engine.popNoticeUsePassProductBlock = [&](std::function<void(bool)> answer) {
        ++asked;
        answer(false);
    };
    sell(engine, 3, false);
    EXPECT_EQ(asked, 0);
    sell(engine, 3);
    const auto later = sell(engine, 3);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(passLines(*later).isEmpty());
    EXPECT_EQ(later->netAmount, dec("30"));
    // Clearing the cart forgets the answer.
    engine.isNoticeUsePassProduct = false;
    engine.usePassProduct = false;
    sell(engine, 3);
    EXPECT_EQ(asked, 2);
}

TEST_F(PassProductTest, AReplyAfterTheEngineIsGoneDoesNothing)
{
    cards({{1, 5}});
    std::function<void(bool)> reply;
    {
        auto engine = std::make_unique<VQPromotion>();
        engine->popNoticeUsePassProductBlock = [&](std::function<void(bool)> answer) { reply = std::move(answer); };
        sell(*engine, 3);
    }
    ASSERT_TRUE(reply);
    reply(true); // the sanitizer build fails here if the reply touched the engine
}

// The question as the sale screens ask it: a yes answers the engine first and
// then reprices at once, so the cards pay; a cancel leaves the sale priced as
// it was and is not asked again.
TEST_F(PassProductTest, TheSaleScreensQuestionAnswersThenRepricesOnYes)
{
    using testsupport::ScriptedPrompts;
    cards({{1, 5}});
    const auto prompts = ScriptedPrompts::install();
    for (const int button : {1, 0}) {
        SCOPED_TRACE(button);
        VQPromotion engine;
        std::shared_ptr<VQPromotionResult> repriced;
        bool usedWhenRepriced = false;
        engine.popNoticeUsePassProductBlock = passproductquestion::make([&] {
            usedWhenRepriced = engine.usePassProduct;
            repriced = sell(engine, 3);
        });
        prompts->answerAlert(button);
        const qsizetype before = prompts->requests(ScriptedPrompts::Kind::Alert).size();
        sell(engine, 3);
        const auto asked = prompts->requests(ScriptedPrompts::Kind::Alert);
        ASSERT_EQ(asked.size(), before + 1);
        EXPECT_EQ(asked.last().title, QStringLiteral("提醒"));
        EXPECT_EQ(asked.last().message, QStringLiteral("是否使用次卡商品"));
        EXPECT_EQ(asked.last().buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
        if (button == 1) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return repriced != nullptr; }));
            EXPECT_TRUE(usedWhenRepriced);
            EXPECT_EQ(passLines(*repriced), QStringList{"3x5"});
        } else {
            testsupport::processEvents();
            EXPECT_FALSE(repriced);
            EXPECT_TRUE(passLines(*sell(engine, 3)).isEmpty());
            testsupport::processEvents();
            EXPECT_EQ(prompts->requests(ScriptedPrompts::Kind::Alert).size(), before + 1);
        }
    }
    platform::Prompts::install(nullptr);
}

} // namespace passproducttest
