#include "core/screens/VQViewManager.h"
#include "payment/screens/VQNCashboxInputAmountView.h"
#include "platform/decimal/Decimal.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "support/ScriptedPrompts.h"
#include "ui/fields/VQTextField.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace cashamountpopuptest {

using platform::Decimal;
using Kind = testsupport::ScriptedPrompts::Kind;

class RefuseEdits : public platform::ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersInRange(platform::ui::TextField*, int, int, const QString&) override { return false; }
};

// A popup loaded as the showing screens load it, in the centre of a shown
// window, with its two blocks recording what they get.
class CashAmountPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompts = testsupport::ScriptedPrompts::install();
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { platform::Prompts::install(nullptr); }

    VQNCashboxInputAmountView* open(std::int64_t type, bool withOk = true)
    {
        auto* popup = VQViewManager::loadViewOfClass<VQNCashboxInputAmountView>();
        EXPECT_NE(popup, nullptr);
        popup->setParent(&window);
        popup->move(292, 114);
        popup->show();
        VQNCashboxInputAmountView::OkBlock okBlock;
        if (withOk)
            okBlock = [this](const Decimal& amount) { accepted.append(amount); };
        popup->initViewWithCloseBlock([this] { ++closed; }, okBlock, type);
        return popup;
    }

    // Taps keys by their titles; "del" is the delete key, "ok" the ok button.
    static void press(VQNCashboxInputAmountView* popup, const QStringList& keys)
    {
        for (const QString& name : keys) {
            QPushButton* button = nullptr;
            if (name == QLatin1String("del"))
                button = popup->delForSmallDigitalKeyboardButton;
            else if (name == QLatin1String("ok"))
                button = popup->okButton;
            for (const auto& key : popup->buttons)
                if (!button && key->text() == name)
                    button = key;
            ASSERT_NE(button, nullptr) << name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    QWidget window;
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    QList<Decimal> accepted;
    int closed = 0;
};

TEST_F(CashAmountPopupTest, KeysTypeTheAmountThatOkHandsOver)
{
    const struct {
        QStringList keys;
        const char* text;
        std::optional<const char*> amount; // none: refused with the alert
    } cases[] = {
        {{"1", "2", "ok"}, "12", "12"},
        {{"1", "2", ".", "5", "0", "ok"}, "12.50", "12.5"},
        {{"0", "ok"}, "0", "0"},
        {{"3", "del", "7", "ok"}, "7", "7"},
        {{"del", "del", "9", "ok"}, "9", "9"}, // delete on an empty field changes nothing
        {{"ok"}, "", std::nullopt},
        {{".", "ok"}, ".", std::nullopt},
    };
    for (const auto& c : cases) {
        accepted.clear();
        prompts = testsupport::ScriptedPrompts::install();
        auto* popup = open(1);
        press(popup, c.keys);
        const std::string name = c.keys.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(popup->amountTextField->text(), QString::fromLatin1(c.text)) << name;
        const auto alerts = prompts->requests(Kind::Alert);
        if (c.amount) {
            ASSERT_EQ(accepted.size(), 1) << name;
            EXPECT_EQ(accepted.first(), Decimal::fromString(QString::fromLatin1(*c.amount))) << name;
            EXPECT_TRUE(alerts.isEmpty()) << name;
        } else {
            EXPECT_TRUE(accepted.isEmpty()) << name;
            ASSERT_EQ(alerts.size(), 1) << name;
            EXPECT_TRUE(alerts.first().title.isEmpty());
            EXPECT_EQ(alerts.first().message, QStringLiteral("数量错误，请重试"));
            EXPECT_EQ(alerts.first().buttons, QStringList{QStringLiteral("OK")});
        }
        // Ok never removes the popup itself.
        EXPECT_TRUE(popup->isVisible()) << name;
        EXPECT_EQ(closed, 0) << name;
        delete popup;
    }
}

TEST_F(CashAmountPopupTest, CloseRunsOnlyTheCloseBlock)
{
    auto* popup = open(0);
    press(popup, {"5"});
    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(accepted.isEmpty());

    // Without an ok block, ok does nothing at all, not even the alert.
    auto* silent = open(0, false);
    press(silent, {"ok"});
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(CashAmountPopupTest, TitleTextsAndKeysFollowTheType)
{
    const struct {
        std::int64_t type;
        const char* title;
    } cases[] = {{0, "请输入现金"}, {1, "请输入备用金"}, {7, "请输入备用金"}};
    for (const auto& c : cases) {
        auto* popup = open(c.type);
        EXPECT_EQ(popup->titleLabel->text(), QString::fromUtf8(c.title)) << c.type;
        EXPECT_EQ(popup->inputAmountType, c.type);
        EXPECT_EQ(popup->amountTextField->placeholderText(), QStringLiteral("金额"));
        EXPECT_EQ(popup->okButton->text(), QStringLiteral("确定"));
        EXPECT_EQ(platform::ui::styleClass(popup->okButton), QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        for (const auto& key : popup->buttons)
            EXPECT_EQ(platform::ui::styleClass(key), QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        // Its own keys stand in for any on-screen keyboard, and typing goes to the amount.
        ASSERT_NE(popup->amountTextField->inputView(), nullptr);
        EXPECT_EQ(popup->amountTextField->inputView()->height(), 0);
        EXPECT_TRUE(popup->amountTextField->isFirstResponder());
        delete popup;
    }
}

TEST_F(CashAmountPopupTest, TheFieldsDelegateCanRefuseAKey)
{
    auto* popup = open(1);
    press(popup, {"4"});
    RefuseEdits refuse;
    popup->amountTextField->setDelegate(&refuse);
    press(popup, {"5", "del"});
    EXPECT_EQ(popup->amountTextField->text(), QStringLiteral("4"));
    popup->amountTextField->setDelegate(nullptr);
}

} // namespace cashamountpopuptest
