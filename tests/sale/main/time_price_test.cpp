// Today's price of a time-price product, asked once a day, and the weight
// read from the scale.
#include "MainFixture.h"

#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProduct.h"
#include "platform/dispatch/Clock.h"

namespace maintimeprice_test {

using maintest::MainTest;
using testsupport::ScriptedPrompts;
using Kind = testsupport::ScriptedPrompts::Kind;

class MainTimePriceTest : public MainTest {
public:
    std::shared_ptr<VQProduct> fish(std::int64_t uid, const char* price = "30", QVariantMap more = {})
    {
        auto product = addProduct(uid, QString::fromLatin1(price), more);
        makeTimePrice(uid);
        return product;
    }
    QStringList textPrompts() const
    {
        QStringList out;
        for (const auto& request : prompts->requests(Kind::Text))
            out << request.message;
        return out;
    }
    QString price(std::int64_t line = 0) const { return engine->itemAtIndex(line)->productSellingPrice.stringValue(); }
};

TEST_F(MainTimePriceTest, OnePromptPerProductPerDay)
{
    auto product = fish(61);
    prompts->answerAlert(2); // "确定"
    main->tapProductWithProduct(product);
    settle();
    const auto asked = prompts->requests(Kind::Alert);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().message, QStringLiteral("商品61是时价商品，当前价格是否为30"));
    EXPECT_EQ(asked.first().buttons, (QStringList{"取消", "更改", "确定"}));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("61x1")});
    EXPECT_EQ(price(), QStringLiteral("30"));
    EXPECT_TRUE(VQCurrentProductManager::isCurrentProductHasPrice(61));

    main->tapProductWithProduct(product); // the same day: no prompt
    settle();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("61x2")});

    // The next day asks again; "取消" adds nothing.
    platform::Clock::advanceSeconds(24 * 3600);
    main->tapProductWithProduct(product);
    settle();
    EXPECT_EQ(alerts().size(), 2);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("61x2")});
}

TEST_F(MainTimePriceTest, ConfirmStoresAndChargesThePriceShown)
{
    auto product = fish(62);
    platform::Clock::advanceSeconds(-24 * 3600);
    VQCurrentProductManager::setCurrentProductHasPrice(62, QStringLiteral("25"));
    platform::Clock::advanceSeconds(24 * 3600);
    prompts->answerAlert(2);
    main->tapProductWithProduct(product);
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("商品62是时价商品，当前价格是否为25")});
    EXPECT_EQ(price(), QStringLiteral("25"));
    EXPECT_EQ(VQCurrentProductManager::getCurrentProductHasPrice(product.get()), dec("25"));
    EXPECT_TRUE(VQCurrentProductManager::isCurrentProductHasPrice(62));
}

TEST_F(MainTimePriceTest, ChangedPriceMustBeOneNumber)
{
    struct Case {
        const char* entry;
        const char* stored; // nullptr: nothing stored, the entry comes back
    };
    const Case cases[] = {
        {"12.50", "12.50"}, {"", "0"}, {"7\n", "7"}, {".", nullptr}, {"1.2.3", nullptr},
        {"12,5", nullptr},  {"-1", nullptr}, {"1e3", nullptr},
    };
    std::int64_t uid = 70;
    for (const Case& c : cases) {
        engine->clearItems();
        prompts = ScriptedPrompts::install();
        auto product = fish(++uid);
        prompts->answerAlert(1); // "更改"
        prompts->answerText(QString::fromUtf8(c.entry));
        main->tapProductWithProduct(product);
        settle();
        if (c.stored) {
            EXPECT_EQ(textPrompts(), QStringList{QStringLiteral("请修改时价商品价格")}) << c.entry;
            ASSERT_EQ(engine->itemCount(), 1) << c.entry;
            EXPECT_EQ(engine->itemAtIndex(0)->productSellingPrice, dec(c.stored)) << c.entry;
            EXPECT_EQ(VQCurrentProductManager::getCurrentProductHasPrice(product.get()), dec(c.stored)) << c.entry;
        } else {
            // Asked again, then cancelled: nothing stored, nothing added.
            EXPECT_EQ(textPrompts(), QStringList(2, QStringLiteral("请修改时价商品价格"))) << c.entry;
            EXPECT_EQ(engine->itemCount(), 0) << c.entry;
            EXPECT_FALSE(VQCurrentProductManager::isCurrentProductHasPrice(uid)) << c.entry;
        }
    }
}

TEST_F(MainTimePriceTest, AnswerForAnEarlierTapIsDropped)
{
    auto first = fish(81);
    auto other = addProduct(82, QStringLiteral("4"));
    main->tapProductWithProduct(first);
    main->tapProductWithProduct(other);
    prompts->answerAlert(2);
    settle();
    EXPECT_EQ(lines(), QStringList{QStringLiteral("82x1")});
    EXPECT_FALSE(VQCurrentProductManager::isCurrentProductHasPrice(81));
}

TEST_F(MainTimePriceTest, RequiredAttributesOpenAfterThePrice)
{
    auto product = fish(83);
    makeRequired(83);
    prompts->answerAlert(2);
    main->tapProductWithProduct(product);
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("attributes 83")});
    EXPECT_TRUE(lines().isEmpty());
}

// Outside the dining display type a weighed product reads the scale.
TEST_F(MainTimePriceTest, ScaleWeightBecomesTheQuantity)
{
    VQNTradeVersionControl::setVersion(0);
    struct Case {
        const char* reading;
        QStringList lines;
    };
    const Case cases[] = {
        {"1.236", {"%1x1.24"}}, {"0.500", {"%1x0.5"}}, {"", {}}, {"0", {}}, {"0.000", {}},
    };
    std::int64_t uid = 90;
    for (const Case& c : cases) {
        engine->clearItems();
        auto product = addProduct(++uid, QStringLiteral("8"), {{QStringLiteral("cook_house_ip3"), QStringLiteral("Y")}});
        main->tapProductWithProduct(product);
        settle();
        ASSERT_TRUE(scale->answer(QString::fromLatin1(c.reading))) << c.reading;
        settle();
        QStringList expected;
        for (const QString& line : c.lines)
            expected << line.arg(uid);
        EXPECT_EQ(lines(), expected) << c.reading;
    }
    // An unweighed product is added at once.
    main->tapProductWithProduct(addProduct(99, QStringLiteral("8")));
    EXPECT_TRUE(scale->waiting.empty());
    EXPECT_EQ(lines(), QStringList{QStringLiteral("99x1")});
}

TEST_F(MainTimePriceTest, WeightSurvivesThePriceAndTheAttributeChooser)
{
    VQNTradeVersionControl::setVersion(0);
    auto product = fish(95, "30", {{QStringLiteral("cook_house_ip3"), QStringLiteral("y")}});
    makeRequired(95);
    prompts->answerAlert(2);
    main->tapProductWithProduct(product);
    settle();
    ASSERT_TRUE(scale->answer(QStringLiteral("2.5")));
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("attributes 95")});
    EXPECT_TRUE(lines().isEmpty());
    main->addItemForProduct(tap(product)); // the chooser's request, quantity 1
    EXPECT_EQ(lines(), QStringList{QStringLiteral("95x2.5")});
    main->addItemForProduct(tap(product)); // the weight is used once
    EXPECT_EQ(lines(), QStringList{QStringLiteral("95x3.5")});
}

} // namespace maintimeprice_test
