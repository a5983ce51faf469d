#include "RetailFixture.h"

#include "catalog/VQCurrentProductManager.h"
#include "sale/cart/VQItem.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace retailtimepricetest {

using Kind = testsupport::ScriptedPrompts::Kind;

// "鲜鱼" sells at 12 and its price is set anew each day.
class TimePriceTest : public retailtest::RetailTest {
public:
    void SetUp() override
    {
        RetailTest::SetUp();
        fish = addProduct(4001, QStringLiteral("12"), {{QStringLiteral("name"), QStringLiteral("鲜鱼")}});
        makeTimePrice(4001);
    }

    QString storedPrice() const
    {
        if (!VQCurrentProductManager::isCurrentProductHasPrice(4001))
            return QStringLiteral("none");
        return VQCurrentProductManager::getCurrentProductHasPrice(fish.get()).stringValue();
    }
    QStringList editorMessages() const
    {
        QStringList out;
        for (const auto& r : prompts->requests(Kind::Text))
            out << r.message;
        return out;
    }
    QList<QString> linePrices() const
    {
        QList<QString> out;
        for (std::int64_t i = 0; i < engine->itemCount(); ++i)
            out << engine->itemAtIndex(i)->productSellingPrice.stringValue();
        return out;
    }

    std::shared_ptr<VQProduct> fish;
};

TEST_F(TimePriceTest, ConfirmStoresTodaysPriceAndAddsOne)
{
    prompts->answerAlert(2);
    retail->didSelectProductWithProduct(fish);
    settle();
    ASSERT_FALSE(alerts().isEmpty());
    EXPECT_EQ(alerts().first(), QStringLiteral("鲜鱼是时价商品，当前价格是否为12"));
    EXPECT_EQ(prompts->requests(Kind::Alert).first().buttons,
              (QStringList{QStringLiteral("取消"), QStringLiteral("更改"), QStringLiteral("确定")}));
    EXPECT_EQ(storedPrice(), QStringLiteral("12"));
    EXPECT_EQ(quantities(), QList<double>{1});
    EXPECT_EQ(linePrices(), QList<QString>{QStringLiteral("12")});

    // Stored today: the next pick asks nothing.
    retail->didSelectProductWithProduct(fish);
    settle();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(quantities(), QList<double>{2});
}

TEST_F(TimePriceTest, TypedPriceIsCheckedStoredAndSold)
{
    struct Case {
        QStringList typed; // answers to the editor in turn; the last is taken
        int editors;
        QString stored;
        QList<QString> prices;
    };
    const Case cases[] = {
        {{QStringLiteral("18.5")}, 1, QStringLiteral("18.5"), {QStringLiteral("18.5")}},
        {{QStringLiteral("18,5"), QStringLiteral("1.2.3"), QStringLiteral("."), QStringLiteral("7")}, 4,
         QStringLiteral("7"), {QStringLiteral("7")}},
        {{QStringLiteral("")}, 1, QStringLiteral("0"), {QStringLiteral("0")}},
    };
    int day = 1;
    for (const Case& c : cases) {
        platform::Clock::setManual(QDateTime(QDate(2026, 12, ++day), QTime(10, 0)));
        engine->clearItems();
        prompts = testsupport::ScriptedPrompts::install();
        prompts->answerAlert(1);
        for (const QString& text : c.typed)
            prompts->answerText(text);
        retail->didSelectProductWithProduct(fish);
        settle();
        EXPECT_EQ(editorMessages().size(), c.editors) << c.typed.join(u'|').toStdString();
        for (const QString& message : editorMessages())
            EXPECT_EQ(message, QStringLiteral("请修改时价商品价格"));
        EXPECT_EQ(storedPrice(), c.stored);
        EXPECT_EQ(linePrices(), c.prices);
    }
}

TEST_F(TimePriceTest, CancelAndWrongEntriesStoreNothing)
{
    prompts->answerAlert(1);
    prompts->answerText(QStringLiteral("abc"));
    prompts->answerText(std::nullopt); // "取消" in the editor
    retail->didSelectProductWithProduct(fish);
    settle();
    prompts->answerAlert(0);
    retail->didSelectProductWithProduct(fish);
    settle();
    EXPECT_EQ(storedPrice(), QStringLiteral("none"));
    EXPECT_FALSE(engine->hasItem());
    EXPECT_EQ(alerts().size(), 2);
}

TEST_F(TimePriceTest, YesterdaysPriceIsShownAndAskedAgain)
{
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 16), QTime(18, 0)));
    VQCurrentProductManager::setCurrentProductHasPrice(4001, QStringLiteral("15"));
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    prompts->answerAlert(2);
    retail->didSelectProductWithProduct(fish);
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("鲜鱼是时价商品，当前价格是否为15")});
    EXPECT_EQ(storedPrice(), QStringLiteral("15"));
    EXPECT_EQ(linePrices(), QList<QString>{QStringLiteral("15")});
}

TEST_F(TimePriceTest, WeighedTimePriceReadsTheScaleOnlyAfterTheAnswer)
{
    auto weighed = addProduct(4002, QStringLiteral("30"), {{QStringLiteral("cook_house_ip3"), QStringLiteral("Y")}});
    makeTimePrice(4002);
    retail->didSelectProductWithProduct(weighed);
    EXPECT_TRUE(scale->waiting.empty());
    prompts->answerAlert(1);
    prompts->answerText(QStringLiteral("26"));
    settle();
    // The question was cancelled (nothing scripted at the time): ask again.
    retail->didSelectProductWithProduct(weighed);
    settle();
    ASSERT_EQ(scale->waiting.size(), 1u);
    ASSERT_TRUE(scale->answer(QStringLiteral("0.755")));
    settle();
    EXPECT_EQ(quantities(), QList<double>{0.76});
    EXPECT_EQ(linePrices(), QList<QString>{QStringLiteral("26")});
}

} // namespace retailtimepricetest
