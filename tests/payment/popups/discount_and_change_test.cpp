// The fixed-rate panel and the change-into-balance popup.
#include "sale/SaleFixture.h"

#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "payment/popups/screens/VQNChangeAndUnloadingController.h"
#include "payment/popups/screens/VQNSelectDiscountOnPayController.h"
#include "platform/decimal/Decimal.h"
#include "platform/uikit/StyleClass.h"
#include "support/ScriptedPrompts.h"
#include "ui/fields/VQTextField.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

namespace discountandchangetest {

using platform::Decimal;
using Kind = testsupport::ScriptedPrompts::Kind;

Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

TEST(FixedDiscountPanel, MarksTheRateInForceAndHandsBackTappedTitles)
{
    const struct {
        std::optional<const char*> current;
        const char* marked; // "" none
    } cases[] = {{"85.0", "85"}, {"88", "88"}, {"87", ""}, {std::nullopt, ""}, {"100", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current.value_or("none"));
        VQNSelectDiscountOnPayController panel;
        if (c.current)
            panel.currDiscount = dec(*c.current);
        QStringList handed;
        panel.selectDiscountOnPayControllerBlock = [&](const QString& rate) { handed << rate; };
        panel.view()->show();
        EXPECT_EQ(panel.infoLabel->text(), QStringLiteral("可以使用键盘直接输入折扣"));
        QStringList marked;
        for (const auto& b : panel.discountButtons) {
            const QString cls = platform::ui::styleClass(b);
            if (cls == QStringLiteral("VQFixedDiscountSelectedButton"))
                marked << b->text();
            else
                EXPECT_EQ(cls, QStringLiteral("VQFixedDiscountNormalButton"));
        }
        EXPECT_EQ(marked.join(QLatin1Char(',')), QString::fromLatin1(c.marked));
        // Every button hands its title back, the marked one too; nothing changes its marking.
        for (const auto& b : panel.discountButtons)
            QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(handed.size(), panel.discountButtons.size());
        EXPECT_TRUE(handed.contains(QStringLiteral("88")));
        for (const QString& rate : handed)
            EXPECT_FALSE(dec(rate.toLatin1().constData()).isNaN()) << rate.toStdString();
        EXPECT_TRUE(panel.view()->isVisible());
    }
}

class ChangePopupTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db)); });
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        popup.reset();
        platform::Prompts::install(nullptr);
        SaleTest::TearDown();
    }
    static void setConfig(const char* value)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_config"), {{QStringLiteral("configTypeNumber"), 123},
                                                               {QStringLiteral("configValue"), QString::fromLatin1(value)}}));
        VQUserConfigAssist::clearCache();
    }
    VQNChangeAndUnloadingController* open(const char* total)
    {
        popup = std::make_unique<VQNChangeAndUnloadingController>();
        popup->initViewWithCloseBlock([this] { ++closed; }, [this](const Decimal& amount) { accepted << amount; },
                                      dec(total));
        popup->view()->show();
        return popup.get();
    }
    void press(const QStringList& keys)
    {
        for (const QString& name : keys) {
            QPushButton* button = nullptr;
            if (name == QLatin1String("del"))
                button = popup->delForSmallDigitalKeyboardButton;
            else if (name == QLatin1String("ok"))
                button = popup->okButton;
            else if (name == QStringLiteral("全部") || name == QStringLiteral("存零"))
                button = qobject_cast<QPushButton*>(popup->segmentedControl->button(name == QStringLiteral("全部") ? 0 : 1));
            for (const auto& key : popup->buttons)
                if (!button && key->text() == name)
                    button = key;
            ASSERT_NE(button, nullptr) << name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<VQNChangeAndUnloadingController> popup;
    QList<Decimal> accepted;
    int closed = 0;
};

TEST_F(ChangePopupTest, OpensOnTheStoresChoice)
{
    const struct {
        const char* config;
        const char* total;
        int segment;
        const char* shown;
        const char* change;
    } cases[] = {
        {"1", "12.35", 0, "12.35", "12.35"},
        {"2", "12.35", 1, "0.35", "0.35"},
        {"2", "12.00", 1, "0", "0"},
        {"2", "0.80", 1, "0.8", "0.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " " + c.total);
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from user_config"))); });
        setConfig(c.config);
        open(c.total);
        EXPECT_EQ(popup->titleLabel->text(), QStringLiteral("零钱转存"));
        EXPECT_EQ(popup->amountTextField->placeholderText(), QStringLiteral("请输入要转存的零钱"));
        EXPECT_EQ(popup->selectedSegmentIndex(), c.segment);
        EXPECT_EQ(popup->amountTextField->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(popup->change, dec(c.change));
    }
}

TEST_F(ChangePopupTest, KeysAndOkHandBackAnAmountWithinTheChange)
{
    setConfig("1");
    const struct {
        QStringList keys;
        const char* text;
        std::optional<const char*> amount; // none: refused
        const char* alert;
    } cases[] = {
        {{"ok"}, "12.35", "12.35", ""},
        {{"存零", "ok"}, "0.35", "0.35", ""},
        {{"del", "ok"}, "12.3", "12.3", ""},
        {{"del", "del", "del", "del", "del", "del", "ok"}, "", std::nullopt, "数量错误，请重试"},
        {{"del", "6", "ok"}, "12.36", std::nullopt, "转存零钱不能小于0或者不能大于找零，请重试"},
        {{"del", "del", "del", "del", "del", "0", "ok"}, "0", "0", ""},
        {{"del", "del", "del", "del", "del", ".", "ok"}, ".", std::nullopt, "数量错误，请重试"},
        {{"存零", "全部", "ok"}, "12.35", "12.35", ""},
    };
    for (const auto& c : cases) {
        const std::string name = c.keys.join(QLatin1Char(' ')).toStdString();
        SCOPED_TRACE(name);
        accepted.clear();
        prompts = testsupport::ScriptedPrompts::install();
        open("12.35");
        press(c.keys);
        EXPECT_EQ(popup->amountTextField->text(), QString::fromLatin1(c.text));
        const auto alerts = prompts->requests(Kind::Alert);
        if (c.amount) {
            ASSERT_EQ(accepted.size(), 1);
            EXPECT_EQ(accepted[0], dec(*c.amount));
            EXPECT_EQ(popup->change, dec(*c.amount));
            EXPECT_TRUE(alerts.isEmpty());
        } else {
            EXPECT_TRUE(accepted.isEmpty());
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_TRUE(alerts[0].title.isEmpty());
            EXPECT_EQ(alerts[0].message, QString::fromUtf8(c.alert));
            EXPECT_EQ(alerts[0].buttons, QStringList{QStringLiteral("OK")});
        }
        EXPECT_TRUE(popup->view()->isVisible());
        EXPECT_EQ(closed, 0);
    }
}

TEST_F(ChangePopupTest, CloseHandsNothingBack)
{
    setConfig("1");
    open("5");
    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(accepted.isEmpty());
}

} // namespace discountandchangetest
