#pragma once

#include "platform/uikit/ApplicationDelegate.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace platform::ui {
class Window;
}
class BannerCarouselView;
class VQNavigationController;
class VQViewController;

// The application delegate: it prepares the window, runs the launch steps,
// puts the root navigation with the store-account login screen on the window,
// shows the advertisement slideshow when a self-service device is left
// untouched, and starts and stops the network services as the application
// leaves and re-enters the foreground. Main thread only.
class VQAppDelegate : public QObject, public platform::ui::ApplicationDelegate {
    Q_OBJECT
public:
    // Makes the window and the root navigation controller, as the main
    // interface definition did; nothing is shown yet. Needs the application object.
    VQAppDelegate();
    ~VQAppDelegate() override;

    // The launch: hides the window's title, registers the icon font ("iconfont"),
    // runs the launch steps, initUI(), then follows the idle and start
    // notices. Always true.
    bool didFinishLaunching() override;
    // All four orientations; the root navigation narrows them to landscape.
    unsigned supportedInterfaceOrientationsForWindow(platform::ui::Window* window) override;
    void willEnterForeground() override;
    void didEnterBackground() override;
    // At quit: the queues shut down (queued database and file writes finish
    // within a bounded wait, the rest is dropped, every worker ends), then the
    // database closes. Nothing runs on a queue afterwards.
    void willTerminate() override;

    // The root navigation on the window, shown, with the login screen as its only screen.
    void initUI();
    // A new login screen becomes the root and only screen.
    void loadNavigationContorller();
    // The slideshow over the whole window, on the main sale screens only.
    void showAd();
    void hideAd();

    platform::ui::Window* window() const;
    VQNavigationController* navigationContorller() const;
    VQViewController* rootController() const;
    BannerCarouselView* adScrollView() const;

private:
    std::unique_ptr<platform::ui::Window> window_;
    QPointer<VQNavigationController> navigationContorller_;
    QPointer<VQViewController> rootController_;
    QPointer<BannerCarouselView> adScrollView_;
};
