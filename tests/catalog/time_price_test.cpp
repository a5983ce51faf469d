// Time-price products: the day price asked once per day and kept for the day.
#include "catalog/CatalogFixture.h"
#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProduct.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/cart/VQItem.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QDateTime>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace {

using testsupport::ScriptedPrompts;

class TimePriceTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        prompts = ScriptedPrompts::install();
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        product = std::make_shared<VQProduct>();
        product->uid = 42;
        product->name = QStringLiteral("鲈鱼");
        product->sellingPrice = platform::Decimal::fromString(QStringLiteral("38.8"));
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        platform::Clock::setReal();
        CatalogTest::TearDown();
    }

    void makeTimePrice(std::int64_t productUid)
    {
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`) "
                            "values(?,?,?,?)"),
             {QStringLiteral("900"), QStringLiteral("priceChanging"), QStringLiteral("isCurrent"), QStringLiteral("1")});
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values(?,?)"),
             {QStringLiteral("900"), QString::number(productUid)});
    }

    static QVariantMap entry(std::int64_t uid)
    {
        return platform::UserDefaults::standard()
            .dictionary(QStringLiteral("CurrentProductInfoKey"))
            .value(QString::number(uid))
            .toMap();
    }
    static void store(std::int64_t uid, const QString& date, const QString& price)
    {
        QVariantMap all = platform::UserDefaults::standard().dictionary(QStringLiteral("CurrentProductInfoKey"));
        all.insert(QString::number(uid), QVariantMap{{QStringLiteral("CurrentProductDatetimeKey"), date},
                                                     {QStringLiteral("CurrentProductPriceKey"), price}});
        platform::UserDefaults::standard().set(QStringLiteral("CurrentProductInfoKey"), all);
    }

    // Runs the price for a new line; the prompts answer as scripted before.
    std::optional<QString> priceForNewLine()
    {
        std::optional<QString> answered;
        VQCurrentProductManager::processCurrentProduct(product,
                                                       [&](const platform::Decimal& p) { answered = p.stringValue(); });
        testsupport::waitUntil([&] { return answered.has_value(); }, 300);
        testsupport::processEvents();
        return answered;
    }

    QStringList shown() const
    {
        QStringList texts;
        for (const auto& r : prompts->requests())
            texts << (r.kind == ScriptedPrompts::Kind::Alert ? QStringLiteral("alert:") : QStringLiteral("text:"))
                    + r.message;
        return texts;
    }

    std::shared_ptr<ScriptedPrompts> prompts;
    std::shared_ptr<VQProduct> product;
};

TEST_F(TimePriceTest, AnOrdinaryProductTakesItsSellingPriceAndStoresNothing)
{
    EXPECT_EQ(priceForNewLine(), QStringLiteral("38.8"));
    EXPECT_TRUE(prompts->requests().isEmpty());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(QStringLiteral("CurrentProductInfoKey")));
}

TEST_F(TimePriceTest, TodaysPriceIsUsedWithoutAPrompt)
{
    makeTimePrice(42);
    store(42, QStringLiteral("2026-12-17"), QStringLiteral("30"));
    EXPECT_EQ(priceForNewLine(), QStringLiteral("30"));
    EXPECT_TRUE(prompts->requests().isEmpty());

    // The clock set back a day still finds a price for "today".
    platform::Clock::setManual(QDateTime(QDate(2026, 12, 16), QTime(23, 0)));
    EXPECT_TRUE(VQCurrentProductManager::isCurrentProductHasPrice(42));
}

TEST_F(TimePriceTest, YesterdaysPriceAsksAndConfirmingStoresTheSellingPrice)
{
    makeTimePrice(42);
    store(42, QStringLiteral("2026-12-16"), QStringLiteral("30"));
    prompts->answerAlert(2); // 确定
    EXPECT_EQ(priceForNewLine(), QStringLiteral("38.8"));
    const auto alerts = prompts->requests(ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message, QStringLiteral("鲈鱼是时价商品，当前价格是否为38.8"));
    EXPECT_EQ(alerts[0].buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("更改"), QStringLiteral("确定")}));
    EXPECT_EQ(entry(42).value(QStringLiteral("CurrentProductDatetimeKey")).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(entry(42).value(QStringLiteral("CurrentProductPriceKey")).toString(), QStringLiteral("38.8"));
}

TEST_F(TimePriceTest, CancellingAddsNothing)
{
    makeTimePrice(42);
    prompts->answerAlert(0);
    EXPECT_EQ(priceForNewLine(), std::nullopt);
    EXPECT_FALSE(VQCurrentProductManager::isCurrentProductHasPrice(42));
}

// What the cashier types after "更改": a good price is stored and used; a bad
// one brings the entry back until a good one comes.
TEST_F(TimePriceTest, TypedPrices)
{
    struct Case {
        QStringList typed;
        const char* stored;
        int entries; // price-entry prompts shown
    };
    const Case cases[] = {
        {{QStringLiteral("12.5")}, "12.5", 1},
        {{QString()}, "0", 1},
        {{QStringLiteral("12a"), QStringLiteral("7")}, "7", 2},
        {{QStringLiteral("-3"), QStringLiteral("7")}, "7", 2},
        {{QStringLiteral("1.2.3"), QStringLiteral("7")}, "7", 2},
        {{QStringLiteral("."), QStringLiteral("7")}, "7", 2},
        {{QStringLiteral("1\n2"), QStringLiteral("7")}, "7", 2},
    };
    makeTimePrice(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.first().toStdString());
        VQCurrentProductManager::clearCurrentPriceProductInfo();
        prompts = ScriptedPrompts::install();
        prompts->answerAlert(1); // 更改
        for (const QString& text : c.typed)
            prompts->answerText(text);
        EXPECT_EQ(priceForNewLine(), QString::fromUtf8(c.stored));
        EXPECT_EQ(entry(42).value(QStringLiteral("CurrentProductPriceKey")).toString(), QString::fromUtf8(c.stored));
        const auto entries = prompts->requests(ScriptedPrompts::Kind::Text);
        ASSERT_EQ(entries.size(), c.entries);
        for (const auto& e : entries)
            EXPECT_EQ(e.message, QStringLiteral("请修改时价商品价格"));
    }
}

TEST_F(TimePriceTest, ACartLineOffersToChangeTodaysPrice)
{
    VQItem line;
    line.productUid = 42;
    line.setProduct(product);
    // Without today's price there is nothing to change.
    EXPECT_FALSE(VQCurrentProductManager::processShoppingCartCurrentProduct(line, {}));
    EXPECT_TRUE(prompts->requests().isEmpty());

    store(42, QStringLiteral("2026-12-17"), QStringLiteral("30"));
    prompts->answerAlert(1);
    prompts->answerText(QStringLiteral("26"));
    std::optional<QString> answered;
    EXPECT_FALSE(VQCurrentProductManager::processShoppingCartCurrentProduct(
        line, [&](const platform::Decimal& p) { answered = p.stringValue(); }));
    testsupport::waitUntil([&] { return answered.has_value(); }, 2000);
    EXPECT_EQ(answered, QStringLiteral("26"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("alert:鲈鱼是时价商品，是否修改价格"),
                                    QStringLiteral("text:请修改时价商品价格")}));
    EXPECT_EQ(entry(42).value(QStringLiteral("CurrentProductPriceKey")).toString(), QStringLiteral("26"));
}

TEST_F(TimePriceTest, StoredValuesAtTheEdges)
{
    VQCurrentProductManager::setCurrentProductHasPrice(0, QStringLiteral("5"));
    EXPECT_FALSE(platform::UserDefaults::standard().contains(QStringLiteral("CurrentProductInfoKey")));
    EXPECT_TRUE(VQCurrentProductManager::isCurrentProductHasPrice(0));

    EXPECT_EQ(VQCurrentProductManager::getCurrentProductHasPrice(product.get()).stringValue(), QStringLiteral("38.8"));
    store(42, QStringLiteral("2026-12-17"), QStringLiteral("abc"));
    EXPECT_EQ(VQCurrentProductManager::getCurrentProductHasPrice(product.get()).stringValue(), QStringLiteral("0"))
        << "a stored text that is no number gives 0, not the selling price";
    EXPECT_EQ(VQCurrentProductManager::getCurrentProductHasPrice(nullptr).stringValue(), QStringLiteral("0"));

    VQCurrentProductManager::clearCurrentPriceProductInfo();
    EXPECT_FALSE(VQCurrentProductManager::isCurrentProductHasPrice(42));
}

} // namespace
