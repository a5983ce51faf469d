#include "ScreensFixture.h"

#include "core/screens/VQViewController.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/InterfaceOrientation.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"

#include <QPointer>
#include <QWidget>

using platform::ui::NavigationController;
using platform::ui::Window;

// Screens of their own classes, declared at namespace level so that moc sees them.
class RecordingScreen : public VQViewController {
    Q_OBJECT
public:
    QStringList hooks;
    QPoint modalPositionAtRemoval;
    int memoryWarnings = 0;

protected:
    void _VQ_willPresentModalController() override { hooks << "willPresent"; }
    void _VQ_didPresentModalController() override { hooks << "didPresent"; }
    void _VQ_willDismissModalController() override { hooks << "willDismiss"; }
    void _VQ_didDismissModalController() override
    {
        hooks << "didDismiss";
        if (VQViewController* modal = modalController())
            modalPositionAtRemoval = modal->view()->pos();
        VQViewController::_VQ_didDismissModalController();
    }
    void handleMemoryWarning() override { ++memoryWarnings; }
};

class SheetScreen : public VQViewController {
    Q_OBJECT
public:
    using VQViewController::VQViewController;

protected:
    void loadView() override
    {
        auto* view = new QWidget;
        view->resize(400, 300);
        setView(view);
    }
};

class TargetScreen : public VQViewController {
    Q_OBJECT
};

class TargetSubScreen : public TargetScreen {
    Q_OBJECT
};

class SizeRecorder : public platform::ui::ViewController {
    Q_OBJECT
public:
    int transitions = 0;
    void viewWillTransitionToSize(const QSize&) override { ++transitions; }
};

namespace {

using BaseScreen = ScreensTest;

// A presenting screen whose view fills a 1024 x 768 window.
struct Presenting {
    Window window;
    RecordingScreen* screen = new RecordingScreen;
    Presenting()
    {
        window.setRootViewController(screen);
        window.show();
    }
};

TEST_F(BaseScreen, ModalScreenSlidesFromTheBottomEdgeToTheCentreAndBack)
{
    Presenting p;
    ASSERT_EQ(p.screen->view()->height(), 768);
    auto* sheet = new SheetScreen;
    p.screen->presentModalController(sheet, QPointF(512, 384), false);

    EXPECT_EQ(p.screen->modalController(), sheet);
    EXPECT_EQ(sheet->superController(), p.screen);
    EXPECT_EQ(sheet->view()->parentWidget(), p.screen->view());
    EXPECT_EQ(sheet->view()->geometry(), QRect(312, 234, 400, 300));
    ASSERT_NE(p.screen->maskView(), nullptr);
    EXPECT_EQ(p.screen->maskView()->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_NEAR(p.screen->maskView()->property("opacity").toDouble(), 0.4, 1e-9);
    EXPECT_EQ(p.screen->hooks, (QStringList{"willPresent", "didPresent"}));

    // One at a time: a second screen is neither shown nor attached.
    auto* second = new SheetScreen(p.screen);
    p.screen->presentModalController(second, QPointF(100, 100), false);
    EXPECT_EQ(p.screen->modalController(), sheet);
    EXPECT_EQ(second->superController(), nullptr);
    EXPECT_FALSE(second->isViewLoaded());

    // The modal screen closes itself through its presenter.
    QPointer<SheetScreen> released(sheet);
    sheet->dismissModalControllerAnimated(false);
    EXPECT_EQ(p.screen->hooks, (QStringList{"willPresent", "didPresent", "willDismiss", "didDismiss"}));
    EXPECT_EQ(p.screen->modalPositionAtRemoval, QPoint(312, 768));
    EXPECT_EQ(p.screen->modalController(), nullptr);
    EXPECT_EQ(p.screen->maskView(), nullptr);
    settle();
    EXPECT_TRUE(released.isNull());

    // With nothing shown and no presenter, a dismissal does nothing.
    p.screen->dismissModalControllerAnimated(false);
    EXPECT_EQ(p.screen->hooks.size(), 4);
}

TEST_F(BaseScreen, AnimatedPresentationRunsItsHooksAroundTheSlide)
{
    Presenting p;
    auto* sheet = new SheetScreen;
    // Without a centre: the middle of the presenting view as placed in its parent.
    p.screen->presentModalController(sheet, true);
    EXPECT_EQ(sheet->view()->pos(), QPoint(312, 768));
    EXPECT_EQ(p.screen->hooks, QStringList{"willPresent"});
    ASSERT_TRUE(testsupport::waitUntil([&] { return p.screen->hooks.size() == 2; }));
    EXPECT_EQ(sheet->view()->pos(), QPoint(312, 234));

    // A presentation while the slide-out runs is ignored.
    p.screen->dismissModalControllerAnimated(true);
    p.screen->presentModalController(new SheetScreen(p.screen), false);
    EXPECT_EQ(p.screen->modalController(), sheet);
    ASSERT_TRUE(testsupport::waitUntil([&] { return p.screen->hooks.size() == 4; }));
    EXPECT_EQ(p.screen->hooks.mid(2), (QStringList{"willDismiss", "didDismiss"}));
    EXPECT_EQ(p.screen->modalPositionAtRemoval, QPoint(312, 768));
    EXPECT_EQ(p.screen->maskView(), nullptr);
}

TEST_F(BaseScreen, MemoryWarningReleasesOnlyScreensOffTheWindow)
{
    Window window;
    auto* root = new RecordingScreen;
    auto* top = new RecordingScreen;
    auto* navigation = new NavigationController(root);
    window.setRootViewController(navigation);
    window.show();
    navigation->pushViewController(top, false);

    top->didReceiveMemoryWarning();
    EXPECT_EQ(top->memoryWarnings, 0);
    EXPECT_TRUE(top->isViewLoaded());

    root->didReceiveMemoryWarning();
    EXPECT_EQ(root->memoryWarnings, 1);
    EXPECT_FALSE(root->isViewLoaded());
}

TEST_F(BaseScreen, PopToClassFindsTheScreenNearestTheRootOrGoesBackOne)
{
    Window window;
    auto* navigation = new NavigationController(new RecordingScreen);
    window.setRootViewController(navigation);
    window.show();
    auto* nearer = new TargetSubScreen;
    auto* deeper = new TargetScreen;
    auto* top = new RecordingScreen;
    const QList<VQViewController*> pushed{nearer, new RecordingScreen, deeper, top};
    for (VQViewController* screen : pushed)
        navigation->pushViewController(screen, false);

    top->popToViewControllerOfClass<TargetScreen>(false);
    EXPECT_EQ(navigation->topViewController(), nearer);
    EXPECT_EQ(navigation->viewControllers().size(), 2);

    nearer->popToViewControllerOfClass<SheetScreen>(false);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(BaseScreen, ScreensAreLandscapeAndKeepSizeChangesToThemselves)
{
    RecordingScreen screen;
    EXPECT_TRUE(screen.shouldAutorotate());
    EXPECT_EQ(screen.supportedInterfaceOrientations(), 24u);
    auto* child = new SizeRecorder;
    screen.addChildViewController(child);
    screen.viewWillTransitionToSize(QSize(800, 600));
    EXPECT_EQ(child->transitions, 0);
}

TEST_F(BaseScreen, TheScreenOnTopLetsTheBackSwipeBegin)
{
    Window window;
    auto* root = new RecordingScreen;
    auto* top = new RecordingScreen;
    auto* navigation = new NavigationController(root);
    window.setRootViewController(navigation);
    window.show();
    platform::ui::GestureRecognizer* swipe = navigation->interactivePopGestureRecognizer();
    EXPECT_EQ(swipe->delegate(), static_cast<platform::ui::GestureRecognizerDelegate*>(root));

    navigation->pushViewController(top, false);
    EXPECT_EQ(swipe->delegate(), static_cast<platform::ui::GestureRecognizerDelegate*>(top));
    EXPECT_TRUE(top->gestureRecognizerShouldBegin(swipe));

    navigation->popViewController(false);
    EXPECT_EQ(swipe->delegate(), static_cast<platform::ui::GestureRecognizerDelegate*>(root));
}

} // namespace

#include "base_screen_test.moc"
