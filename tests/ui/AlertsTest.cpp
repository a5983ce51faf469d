#include "platform/uikit/AlertController.h"
#include "platform/uikit/AlertPanel.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"
#include "ui/chrome/AlertViewStyled.h"
#include "ui/chrome/VQAlertController.h"
#include "ui/chrome/VQAlertView_N.h"
#include "UiTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::AlertAction;
using platform::ui::AlertView;
using testsupport::waitUntil;

namespace alertstest {

class AlertsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setRootViewController(new platform::ui::ViewController);
        window.makeKeyAndVisible();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The buttons of the alert on screen, in index order.
    QList<QPushButton*> buttons() const
    {
        QList<QPushButton*> shown;
        for (QPushButton* b : window.findChildren<QPushButton*>("AlertButton")) {
            if (b->isVisible())
                shown << b;
        }
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) {
            return a->property("buttonIndex").toLongLong() < b->property("buttonIndex").toLongLong();
        });
        return shown;
    }
    QStringList titles() const
    {
        QStringList list;
        for (QPushButton* b : buttons())
            list << b->text();
        return list;
    }

    platform::ui::Window window;
};

TEST_F(AlertsTest, TheLoginStyleAsksForAJobNumberAndAHiddenPassword)
{
    std::optional<std::pair<QString, QString>> typed;
    qint64 tapped = -1;
    bool goneWhenHandled = false;
    AlertView* alert = showAlertViewWithAlertViewStyle(
        AlertView::Style::LoginAndPasswordInput, "权限不足", "请输入有权限的工号和密码", "取消", {"确定"},
        [&](AlertView* a, qint64 index) {
            goneWhenHandled = !a->isVisible();
            tapped = index;
            typed = {a->textFieldAtIndex(0)->text(), a->textFieldAtIndex(1)->text()};
        });
    QPointer<AlertView> guard(alert);
    QLineEdit* job = alert->textFieldAtIndex(0);
    QLineEdit* password = alert->textFieldAtIndex(1);
    ASSERT_TRUE(job && password);
    EXPECT_FALSE(alert->textFieldAtIndex(2));
    EXPECT_EQ(job->placeholderText(), "工号");
    EXPECT_EQ(password->placeholderText(), "密码");
    EXPECT_EQ(job->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(titles(), QStringList({"取消", "确定"}));

    QTest::keyClicks(job, "1001");
    QTest::keyClicks(password, "secret");
    const QString path = uitest::saveScreenshot(&window, "alert.png");
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    QTest::mouseClick(buttons().at(1), Qt::LeftButton);

    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(goneWhenHandled) << "the handler runs after the alert has gone";
    EXPECT_EQ(typed, std::make_pair(QString("1001"), QString("secret")));
    EXPECT_TRUE(password->text().isEmpty()) << "no typed secret outlives the alert";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(AlertsTest, TheSingleFieldStylesHaveNoPlaceholder)
{
    for (auto style : {AlertView::Style::SecureTextInput, AlertView::Style::PlainTextInput}) {
        AlertView* alert = showAlertViewWithAlertViewStyle(style, "备注", QString(), "取消", {}, nullptr);
        ASSERT_TRUE(alert->textFieldAtIndex(0));
        EXPECT_FALSE(alert->textFieldAtIndex(1));
        EXPECT_TRUE(alert->textFieldAtIndex(0)->placeholderText().isEmpty());
        EXPECT_EQ(alert->textFieldAtIndex(0)->echoMode(),
                  style == AlertView::Style::SecureTextInput ? QLineEdit::Password : QLineEdit::Normal);
        alert->dismissWithClickedButtonIndex(0);
    }
}

TEST_F(AlertsTest, AnAlertWithoutTitlesCanStillBeClosed)
{
    QList<qint64> handled;
    for (const QString& cancel : {QString(), QString("")}) {
        AlertView* alert = showAlertViewWithAlertViewStyle(AlertView::Style::Default, "提示", "已保存", cancel, {},
                                                           [&](AlertView*, qint64 index) { handled << index; });
        EXPECT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->cancelButtonIndex(), 0);
        EXPECT_EQ(titles(), QStringList({"Dismiss"}));
        QTest::keyClick(alert, Qt::Key_Escape);
    }
    EXPECT_EQ(handled, QList<qint64>({0, 0}));

    // With further titles but no cancel title, the first further title is index 0.
    AlertView* alert = showAlertViewWithAlertViewStyle(AlertView::Style::Default, "提示", QString(), QString(),
                                                       {"重试", "放弃"}, nullptr);
    EXPECT_EQ(alert->cancelButtonIndex(), -1);
    EXPECT_EQ(titles(), QStringList({"重试", "放弃"}));
    alert->dismissWithClickedButtonIndex(1);
}

TEST_F(AlertsTest, TheAlertWithUserDataHandsItBack)
{
    std::any seen;
    auto* alert = showAlertViewWithAlertViewStyle<VQAlertView_N>(
        AlertView::Style::Default, "打印机已断开", "是否重新连接？", "取消", {"重新连接"},
        [&](AlertView* a, qint64) { seen = static_cast<VQAlertView_N*>(a)->userData(); });
    alert->setUserData(QString("printer-1"));
    QTest::mouseClick(buttons().at(1), Qt::LeftButton);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(std::any_cast<QString>(seen), "printer-1");
}

TEST_F(AlertsTest, TheModernAlertPutsCancelFirstAndAnswersEveryButtonOnce)
{
    for (int pick = 0; pick < 3; ++pick) {
        QStringList answered;
        auto* alert = VQAlertController::showAlertControllerOnViewController(
            window.rootViewController(), "删除商品", "确定删除？", "取消", {"确定", "删除全部"},
            [&](const AlertAction& action) { answered << action.title(); });
        QPointer<platform::ui::AlertController> guard(alert);
        ASSERT_TRUE(waitUntil([&] { return buttons().size() == 3; }));
        EXPECT_EQ(titles(), QStringList({"取消", "确定", "删除全部"}));
        EXPECT_EQ(alert->actions().first().style(), AlertAction::Style::Cancel);
        QPushButton* button = buttons().at(pick);
        const QString title = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); }));
        EXPECT_TRUE(waitUntil([&] { return guard.isNull(); })) << "dismissed and released";
        EXPECT_EQ(answered, QStringList({title}));
    }
}

} // namespace alertstest
