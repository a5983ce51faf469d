#include "RecordingController.h"

#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"
#include "support/LogGuard.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::ui;
using testsupport::waitUntil;
using uikittest::RecordingController;

namespace {

std::shared_ptr<QStringList> newLog()
{
    return std::make_shared<QStringList>();
}

TEST(ViewControllerTest, ViewLoadsOnceWhenNeededAndAgainAfterARelease)
{
    RecordingController screen("A", newLog());
    EXPECT_FALSE(screen.isViewLoaded());
    QPointer<QWidget> first = screen.view();
    screen.view();
    EXPECT_EQ(screen.loads, 1);

    screen.setView(nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(screen.isViewLoaded());
    EXPECT_NE(screen.view(), nullptr);
    EXPECT_EQ(screen.loads, 2);
}

class WindowedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = new RecordingController("A", log);
        nav = new NavigationController(root);
        window.setRootViewController(nav);
        window.show();
        log->clear();
    }

    QStringList takeLog() { return std::exchange(*log, {}); }

    std::shared_ptr<QStringList> log = newLog();
    Window window;
    NavigationController* nav = nullptr;
    RecordingController* root = nullptr;
};

TEST_F(WindowedTest, AReleasedViewBelowTheTopIsLoadedAgainWhenItComesBack)
{
    nav->pushViewController(new RecordingController("B", log), false);
    ASSERT_FALSE(root->isViewInWindow());
    root->setView(nullptr);

    nav->popViewController(false);
    EXPECT_EQ(root->loads, 2);
    EXPECT_TRUE(root->isViewInWindow());
    EXPECT_EQ(root->view()->geometry(), window.rect());
    EXPECT_TRUE(takeLog().contains("A didAppear"));
}

TEST_F(WindowedTest, PresentedScreenCoversTheWindowUntilItDismissesItself)
{
    // A second presentation is refused on purpose.
    const testsupport::ExpectedLog expectedLog(QStringLiteral("ledrix.platform.uikit"), QStringLiteral("presentation ignored"), true);
    QPointer<RecordingController> modal = new RecordingController("M", log);
    int presented = 0;
    root->presentViewController(modal, false, [&] { ++presented; });
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(takeLog(),
              (QStringList{"A willDisappear", "M willAppear", "A didDisappear", "M didAppear"}));
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);
    EXPECT_EQ(modal->view()->geometry(), window.rect());
    EXPECT_EQ(window.frontViewController(), modal);

    // While one is shown a second presentation is ignored.
    auto* second = new RecordingController("S", log);
    root->presentViewController(second, false);
    EXPECT_EQ(second->presentingViewController(), nullptr);
    EXPECT_EQ(root->presentedViewController(), modal);
    delete second;

    window.resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return modal->lastTransitionSize == QSize(1280, 800); }));
    EXPECT_EQ(modal->view()->geometry(), window.rect());
    EXPECT_EQ(root->lastTransitionSize, QSize(1280, 800));

    int dismissed = 0;
    modal->dismissViewController(false, [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(takeLog(),
              (QStringList{"M willDisappear", "A willAppear", "M didDisappear", "A didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return modal.isNull(); }));
}

TEST_F(WindowedTest, AnimatedPresentationSlidesUpAndDownBeforeItsCompletion)
{
    auto* modal = new RecordingController("M", log);
    bool presented = false;
    root->presentViewController(modal, true, [&] { presented = true; });
    EXPECT_FALSE(presented);
    EXPECT_EQ(takeLog(), (QStringList{"A willDisappear", "M willAppear"}));
    ASSERT_TRUE(waitUntil([&] { return presented; }));
    EXPECT_EQ(modal->view()->pos(), QPoint(0, 0));
    EXPECT_EQ(takeLog(), (QStringList{"A didDisappear", "M didAppear"}));

    bool dismissed = false;
    root->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_EQ(root->presentedViewController(), modal);
    ASSERT_TRUE(waitUntil([&] { return dismissed; }));
    EXPECT_EQ(takeLog(),
              (QStringList{"M willDisappear", "A willAppear", "M didDisappear", "A didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(WindowedTest, OverlaysStayAboveScreensPresentedLater)
{
    auto* overlay = new QWidget;
    window.addOverlayView(overlay, true);
    EXPECT_EQ(overlay->geometry(), window.rect());
    auto* modal = new RecordingController("M", log);
    root->presentViewController(modal, false);
    const QObjectList children = window.children();
    EXPECT_GT(children.indexOf(overlay), children.indexOf(modal->view()));
}

} // namespace
