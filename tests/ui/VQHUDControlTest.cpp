#include "platform/dispatch/Clock.h"
#include "platform/uikit/ProgressHUD.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"
#include "ui/chrome/VQHUDControl.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using platform::Clock;
using platform::ui::ProgressHUD;

namespace vqhudcontroltest {

// The indicator's times run on the stopped clock, moved by the test.
class VQHUDControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setManual(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        view.resize(800, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override
    {
        // The control is shared: leave it without an indicator.
        VQHUDControl::hideHUDProgress(false);
        advance(1);
        Clock::setReal();
    }
    static void advance(double seconds)
    {
        Clock::advanceSeconds(seconds);
        testsupport::processEvents();
    }
    QList<ProgressHUD*> indicators() const { return view.findChildren<ProgressHUD*>(); }
    static bool showing() { return VQHUDControl::sharedInstance().base_hud() != nullptr; }

    QWidget view;
};

TEST_F(VQHUDControlTest, ASecondShowIsIgnoredWhileOneIsOnScreen)
{
    VQHUDControl::showIndeterminateHUDProgress("正在更新商品库存...", &view);
    VQHUDControl::showIndeterminateHUDProgress("正在上传订单...", &view);
    ASSERT_EQ(indicators().size(), 1);
    ProgressHUD* hud = indicators().first();
    EXPECT_EQ(hud->labelText(), "正在更新商品库存...");
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(hud->geometry(), view.rect());
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::Indeterminate);
}

TEST_F(VQHUDControlTest, AnEarlyHideWaitsForTheMinimumShowTime)
{
    VQHUDControl::showIndeterminateHUDProgress("正在加载...", &view);
    QPointer<ProgressHUD> hud = VQHUDControl::sharedInstance().base_hud();
    advance(0.05);
    VQHUDControl::hideHUDProgress(false);
    advance(0.04);
    EXPECT_TRUE(hud && hud->isVisible());
    EXPECT_TRUE(showing());
    advance(0.02);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(!hud || !hud->isVisible());
    testsupport::processEvents();
    EXPECT_TRUE(indicators().isEmpty()) << "it removes itself once hidden";
}

TEST_F(VQHUDControlTest, AShowDuringTheFadeOutIsIgnoredUntilTheIndicatorReportsHidden)
{
    VQHUDControl::showIndeterminateHUDProgress("第一", &view);
    advance(0.5);
    VQHUDControl::hideHUDProgress(true);
    VQHUDControl::showIndeterminateHUDProgress("第二", &view);
    ASSERT_TRUE(showing());
    EXPECT_EQ(VQHUDControl::sharedInstance().base_hud()->labelText(), "第一");
    advance(ProgressHUD::FadeSeconds);
    EXPECT_FALSE(showing());

    VQHUDControl::showIndeterminateHUDProgress(QString(), &view);
    ASSERT_TRUE(showing());
    EXPECT_FALSE(VQHUDControl::sharedInstance().base_hud()->label()->isVisible()) << "no text, no label";
}

TEST_F(VQHUDControlTest, TheRootViewVersionShowsAroundItsWork)
{
    platform::ui::Window window;
    window.setRootViewController(new platform::ui::ViewController);
    window.makeKeyAndVisible();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool ran = false;
    VQHUDControl::showHUDOnRootView("请稍候", [&] {
        ran = true;
        ASSERT_TRUE(showing());
        EXPECT_EQ(VQHUDControl::sharedInstance().base_hud()->parentWidget(), window.rootViewController()->view());
    });
    EXPECT_TRUE(ran);
    advance(VQHUDControl::MinShowTime);
    EXPECT_TRUE(showing()) << "fading out";
    advance(ProgressHUD::FadeSeconds);
    EXPECT_FALSE(showing());
    VQHUDControl::hideHUDProgress(true); // nothing on screen: nothing happens
    EXPECT_FALSE(showing());
}

} // namespace vqhudcontroltest
