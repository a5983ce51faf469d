#include "RecordingController.h"

#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/GestureRecognizerDelegate.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace platform::ui;
using testsupport::waitUntil;
using uikittest::RecordingController;
using Stack = QList<ViewController*>;

namespace {

class NavigationControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make("A");
        nav = new NavigationController(root);
        window.setRootViewController(nav);
        window.show();
    }

    RecordingController* make(const char* name)
    {
        return new RecordingController(QString::fromLatin1(name), log);
    }

    QStringList takeLog() { return std::exchange(*log, {}); }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    Window window;
    NavigationController* nav = nullptr;
    RecordingController* root = nullptr;
};

TEST_F(NavigationControllerTest, ShowingTheWindowShowsTheRootScreen)
{
    EXPECT_EQ(takeLog(), (QStringList{"A willAppear", "A didAppear"}));
    EXPECT_EQ(nav->view()->geometry(), window.rect());
    EXPECT_EQ(root->view()->geometry(), window.rect());
    EXPECT_TRUE(root->isViewInWindow());
}

TEST_F(NavigationControllerTest, PushAndPopRunTheHooksInOrderAndKeepTheStack)
{
    takeLog();
    auto* b = make("B");
    nav->pushViewController(b, false);
    EXPECT_EQ(takeLog(),
              (QStringList{"A willDisappear", "B willAppear", "A didDisappear", "B didAppear"}));
    EXPECT_EQ(nav->viewControllers(), (Stack{root, b}));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_TRUE(b->isViewInWindow());
    EXPECT_FALSE(root->isViewInWindow());
    EXPECT_EQ(b->view()->geometry(), window.rect());

    QPointer<ViewController> popped = nav->popViewController(false);
    EXPECT_EQ(popped, b);
    EXPECT_EQ(takeLog(),
              (QStringList{"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
    EXPECT_EQ(nav->viewControllers(), (Stack{root}));
    EXPECT_TRUE(root->isViewInWindow());

    EXPECT_EQ(nav->popViewController(false), nullptr);
    EXPECT_EQ(nav->viewControllers(), (Stack{root}));
    // The navigation controller let the popped screen go.
    EXPECT_TRUE(waitUntil([&] { return popped.isNull(); }));
}

TEST_F(NavigationControllerTest, PopToAndReplaceMoveOnlyTheScreensThatShow)
{
    QPointer<RecordingController> b = make("B"), c = make("C"), d = make("D"), e = make("E");
    for (ViewController* next : {b.data(), c.data(), d.data()})
        nav->pushViewController(next, false);
    takeLog();

    EXPECT_EQ(nav->popToViewController(b, false), (Stack{c, d}));
    EXPECT_EQ(takeLog(),
              (QStringList{"D willDisappear", "B willAppear", "D didDisappear", "B didAppear"}));
    EXPECT_EQ(nav->viewControllers(), (Stack{root, b}));

    nav->setViewControllers({root, e}, false);
    EXPECT_EQ(takeLog(),
              (QStringList{"B willDisappear", "E willAppear", "B didDisappear", "E didAppear"}));
    EXPECT_EQ(nav->viewControllers(), (Stack{root, e}));
    EXPECT_EQ(e->view()->geometry(), window.rect());

    nav->setViewControllers({root, e}, false);
    EXPECT_TRUE(takeLog().isEmpty());

    EXPECT_EQ(nav->popToRootViewController(false), (Stack{e}));
    EXPECT_EQ(takeLog(),
              (QStringList{"E willDisappear", "A willAppear", "E didDisappear", "A didAppear"}));
    EXPECT_TRUE(waitUntil([&] { return !b && !c && !d && !e; }));
}

TEST_F(NavigationControllerTest, APoppedScreenSomeoneTookOverStaysAlive)
{
    nav->pushViewController(make("B"), false);
    QPointer<ViewController> popped = nav->popViewController(false);
    popped->setParent(nullptr);
    nav->pushViewController(make("C"), false);
    QPointer<ViewController> other = nav->popViewController(false);
    ASSERT_TRUE(waitUntil([&] { return other.isNull(); }));
    ASSERT_FALSE(popped.isNull());
    EXPECT_EQ(popped->parentViewController(), nullptr);
    delete popped.data();
}

TEST_F(NavigationControllerTest, AnimatedPushEndsAfterTheSlideAndAChangeDuringItCompletesItFirst)
{
    takeLog();
    auto* b = make("B");
    nav->pushViewController(b, true);
    EXPECT_TRUE(nav->isTransitioning());
    EXPECT_EQ(takeLog(), (QStringList{"A willDisappear", "B willAppear"}));
    ASSERT_TRUE(waitUntil([&] { return log->contains("B didAppear"); }));
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(takeLog(), (QStringList{"A didDisappear", "B didAppear"}));
    EXPECT_EQ(b->view()->pos(), QPoint(0, 0));
    EXPECT_TRUE(root->view()->isHidden());

    nav->pushViewController(make("C"), true);
    nav->popViewController(true);
    EXPECT_EQ(takeLog(), (QStringList{"B willDisappear", "C willAppear", "B didDisappear",
                                      "C didAppear", "C willDisappear", "B willAppear"}));
    ASSERT_TRUE(waitUntil([&] { return log->contains("B didAppear"); }));
    EXPECT_EQ(takeLog(), (QStringList{"C didDisappear", "B didAppear"}));
    EXPECT_EQ(nav->viewControllers(), (Stack{root, b}));
    EXPECT_EQ(b->view()->geometry(), window.rect());
}

TEST_F(NavigationControllerTest, ScreensOfAHiddenNavigationAppearWhenItShows)
{
    window.hide();
    takeLog();
    auto* b = make("B");
    nav->pushViewController(b, false);
    EXPECT_TRUE(takeLog().isEmpty());
    window.show();
    EXPECT_EQ(takeLog(), (QStringList{"B willAppear", "B didAppear"}));
}

TEST_F(NavigationControllerTest, BarShowsTheTopTitleAndItsBackButtonPops)
{
    NavigationBar* bar = nav->navigationBar();
    bar->setTranslucent(false);
    EXPECT_EQ(root->view()->geometry(),
              QRect(0, NavigationBar::Height, window.width(), window.height() - NavigationBar::Height));
    EXPECT_FALSE(bar->isBackButtonVisible());

    auto* b = make("B");
    nav->pushViewController(b, false);
    EXPECT_EQ(bar->title(), "B");
    EXPECT_TRUE(bar->isBackButtonVisible());
    EXPECT_TRUE(bar->backTitle().endsWith("A"));
    EXPECT_EQ(b->view()->geometry().top(), NavigationBar::Height);
    b->setTitle("B2");
    EXPECT_EQ(bar->title(), "B2");

    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return nav->viewControllers() == Stack{root} && !nav->isTransitioning(); }));
    EXPECT_EQ(bar->title(), "A");

    nav->setNavigationBarHidden(true);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(root->view()->geometry(), window.rect());
}

struct CountingDelegate : GestureRecognizerDelegate {
    bool allow = true;
    int asked = 0;
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override
    {
        ++asked;
        return allow;
    }
};

struct SwipeCase {
    const char* name;
    int startX;
    bool enabled;
    bool delegateAllows;
    bool aboveRoot;
    bool pops;
    friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }
};

class BackSwipeTest : public NavigationControllerTest,
                      public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(BackSwipeTest, PopsOnlyFromTheEdgeWhenAllowed)
{
    const SwipeCase& swipe = GetParam();
    CountingDelegate delegate;
    delegate.allow = swipe.delegateAllows;
    GestureRecognizer* gesture = nav->interactivePopGestureRecognizer();
    gesture->setEnabled(swipe.enabled);
    gesture->setDelegate(&delegate);
    if (swipe.aboveRoot)
        nav->pushViewController(make("B"), false);
    const qsizetype depth = nav->viewControllers().size();

    QWidget* target = nav->topViewController()->view();
    const int y = 300;
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(swipe.startX, y));
    QTest::mouseMove(target, QPoint(swipe.startX + 30, y + 2));
    QTest::mouseMove(target, QPoint(swipe.startX + 400, y + 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(swipe.startX + 400, y + 5));
    waitUntil([&] { return !nav->isTransitioning(); });

    EXPECT_EQ(nav->viewControllers().size(), swipe.pops ? depth - 1 : depth);
    // The delegate is asked only when the swipe could begin at all.
    const bool mayAsk = swipe.enabled && swipe.aboveRoot && swipe.startX <= 20;
    EXPECT_EQ(delegate.asked, mayAsk ? 1 : 0);
    gesture->setDelegate(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackSwipeTest,
    ::testing::Values(SwipeCase{"FromTheEdge", 5, true, true, true, true},
                      SwipeCase{"FromTheMiddle", 200, true, true, true, false},
                      SwipeCase{"Disabled", 5, false, true, true, false},
                      SwipeCase{"DelegateRefuses", 5, true, false, true, false},
                      SwipeCase{"OnTheRoot", 5, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
