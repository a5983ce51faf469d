// The day price of a time-price product asked through the real prompt widgets.
#include "catalog/CatalogFixture.h"

#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProduct.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QVariantMap>

#include <memory>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace timepricepromptscreentest {

class TimePricePromptScreenTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        window.setRootViewController(new platform::ui::ViewController);
        window.resize(1024, 768);
        window.makeKeyAndVisible();
        platform::Prompts::install(std::make_shared<platform::ui::WidgetPrompts>());
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        testsupport::processEvents();
        platform::Clock::setReal();
        CatalogTest::TearDown();
    }

    template <class T>
    T* visible(const char* name) const
    {
        for (T* widget : window.findChildren<T*>(QString::fromLatin1(name))) {
            if (widget->isVisible())
                return widget; // an answered prompt lingers hidden until it is deleted
        }
        return nullptr;
    }
    QPushButton* button(const QString& title) const
    {
        for (QPushButton* b : window.findChildren<QPushButton*>(QStringLiteral("PromptButton"))) {
            if (b->text() == title && b->isVisible())
                return b;
        }
        return nullptr;
    }
    // Types into the price field on screen and confirms.
    void typePrice(const QString& text)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            QLineEdit* field = visible<QLineEdit>("PromptTextField");
            return field && field->text().isEmpty();
        }));
        QLineEdit* field = visible<QLineEdit>("PromptTextField");
        EXPECT_EQ(field->placeholderText(), QStringLiteral("新商品价格"));
        QTest::keyClicks(field, text);
        QTest::mouseClick(button(QStringLiteral("确定")), Qt::LeftButton);
    }

    platform::ui::Window window;
};

TEST_F(TimePricePromptScreenTest, YesterdaysPriceIsChangedThroughTheRealPromptsAndAWrongTextAsksAgain)
{
    exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`) "
                        "values('900','priceChanging','isCurrent','1')"));
    exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) "
                        "values('900','42')"));
    platform::UserDefaults::standard().set(
        QStringLiteral("CurrentProductInfoKey"),
        QVariantMap{{QStringLiteral("42"), QVariantMap{{QStringLiteral("CurrentProductDatetimeKey"), "2026-12-16"},
                                                       {QStringLiteral("CurrentProductPriceKey"), "30"}}}});
    auto product = std::make_shared<VQProduct>();
    product->uid = 42;
    product->name = QStringLiteral("鲈鱼");
    product->sellingPrice = platform::Decimal::fromString(QStringLiteral("38.8"));

    std::optional<QString> answered;
    VQCurrentProductManager::processCurrentProduct(
        product, [&](const platform::Decimal& price) { answered = price.stringValue(); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return button(QStringLiteral("更改")) != nullptr; }));
    QLabel* message = visible<QLabel>("PromptMessage");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("鲈鱼是时价商品，当前价格是否为38.8"));
    QTest::mouseClick(button(QStringLiteral("更改")), Qt::LeftButton);

    typePrice(QStringLiteral("1.2.3"));
    // Asked again: an empty field, and no price given.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QLineEdit* field = visible<QLineEdit>("PromptTextField");
        return field && field->text().isEmpty();
    }));
    EXPECT_FALSE(answered.has_value());
    QTest::keyClicks(visible<QLineEdit>("PromptTextField"), QStringLiteral("12.5"));
    // ctest names the build's folder; run by hand, the working folder's.
    QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral("test-artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(window.grab().save(QDir(dir).filePath(QStringLiteral("time_price_prompt.png"))));
    QTest::mouseClick(button(QStringLiteral("确定")), Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(*answered, QStringLiteral("12.5"));
    const QVariantMap stored = platform::UserDefaults::standard()
                                   .dictionary(QStringLiteral("CurrentProductInfoKey"))
                                   .value(QStringLiteral("42"))
                                   .toMap();
    EXPECT_EQ(stored.value(QStringLiteral("CurrentProductDatetimeKey")).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(stored.value(QStringLiteral("CurrentProductPriceKey")).toString(), QStringLiteral("12.5"));
}

} // namespace timepricepromptscreentest
