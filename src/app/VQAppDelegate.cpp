#include "app/VQAppDelegate.h"

#include "account/screens/VQNUserLoginController.h"
#include "app/ADSupportApplication.h"
#include "app/VQAppControl.h"
#include "core/screens/BannerCarouselView.h"
#include "core/screens/MainScreen.h"
#include "core/screens/VQNavigationController.h"
#include "core/database/VQDatabase.h"
#include "foundation/images/IconFont.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/Window.h"
#include "settings/VQNAdModeSettingPicModel.h"

VQAppDelegate::VQAppDelegate()
    : window_(std::make_unique<platform::ui::Window>())
    , navigationContorller_(new VQNavigationController)
{
    platform::assertMainThread();
}

VQAppDelegate::~VQAppDelegate()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Before the window is on screen the navigation controller is ours alone.
    if (navigationContorller_ && !navigationContorller_->parent())
        delete navigationContorller_.data();
    window_.reset();
}

bool VQAppDelegate::didFinishLaunching()
{
    platform::assertMainThread();
    // The desktop's title bar names the program; the window itself shows no title.
    window_->setWindowTitle(QString());
    IconFont::setFontName(QStringLiteral("iconfont"));
    VQAppControl::initApp();
    initUI();

    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(QString::fromLatin1(kUserEnterFreeTimeoutNotification), nullptr,
                       [this](const platform::Notification&) { showAd(); }, this);
    center.addObserver(QString::fromLatin1(kAPPStartHandleEvent), nullptr,
                       [this](const platform::Notification&) { hideAd(); }, this);
    return true;
}

unsigned VQAppDelegate::supportedInterfaceOrientationsForWindow(platform::ui::Window*)
{
    platform::assertMainThread();
    return platform::ui::InterfaceOrientationMask::All;
}

void VQAppDelegate::willEnterForeground()
{
    platform::assertMainThread();
    if (navigationContorller_)
        navigationContorller_->startCheckOrderNoticeNoDelivery();
    VQAppControl::applicationDidBecomeActive();
}

void VQAppDelegate::didEnterBackground()
{
    platform::assertMainThread();
    if (navigationContorller_)
        navigationContorller_->stopCheckOrderNoticeNoDelivery();
    VQAppControl::applicationWillResignActive();
}

void VQAppDelegate::willTerminate()
{
    platform::assertMainThread();
    platform::DispatchShutdown::shutdown();
    VQDatabase::shutdown();
}

void VQAppDelegate::initUI()
{
    platform::assertMainThread();
    window_->setRootViewController(navigationContorller_);
    // There is no status bar on the desktop: its light style has nothing to apply to.
    navigationContorller_->interactivePopGestureRecognizer()->setEnabled(true);
    navigationContorller_->navigationBar()->setTranslucent(false);
    window_->makeKeyAndVisible();
    loadNavigationContorller();
}

void VQAppDelegate::loadNavigationContorller()
{
    platform::assertMainThread();
    auto* login = new VQNUserLoginController;
    rootController_ = login;
    navigationContorller_->setViewControllers({login}, false);
}

void VQAppDelegate::showAd()
{
    platform::assertMainThread();
    const VQNAdModeSettingPicModel model = VQNAdModeSettingPicModel::getModelFromDB();
    if (model.waitTime == 0)
        return;
    auto* navigation = qobject_cast<VQNavigationController*>(window_->rootViewController());
    if (!navigation || !MainScreen::kindOf(navigation->topViewController()))
        return;

    hideAd();
    auto* carousel = new BannerCarouselView(QRect(QPoint(0, 0), window_->size()), VQNAdModeSettingPicModel::returnWholeURL());
    carousel->setAutoScrollTimeInterval(static_cast<double>(model.switchTime));
    if (carousel->imagePaths().size() == 1)
        carousel->setAutoScroll(false);
    adScrollView_ = carousel;
    window_->addOverlayView(carousel, true);
}

void VQAppDelegate::hideAd()
{
    platform::assertMainThread();
    if (!adScrollView_)
        return;
    QPointer<BannerCarouselView> carousel = adScrollView_;
    adScrollView_ = nullptr;
    carousel->hide();
    // From the event loop: the touch that ends the slideshow may still be on its way.
    carousel->deleteLater();
}

platform::ui::Window* VQAppDelegate::window() const
{
    platform::assertMainThread();
    return window_.get();
}

VQNavigationController* VQAppDelegate::navigationContorller() const
{
    platform::assertMainThread();
    return navigationContorller_;
}

VQViewController* VQAppDelegate::rootController() const
{
    platform::assertMainThread();
    return rootController_;
}

BannerCarouselView* VQAppDelegate::adScrollView() const
{
    platform::assertMainThread();
    return adScrollView_;
}
