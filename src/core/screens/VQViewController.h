#pragma once

#include "platform/uikit/GestureRecognizerDelegate.h"
#include "platform/uikit/ViewController.h"

#include <QPointer>

class QWidget;

namespace vqviewcontroller_detail {
class MaskView;
}

// The base of the full screens. Every screen is landscape only, lets the
// back swipe start wherever it is shown in a navigation controller, releases
// its view under memory pressure while off screen, can return to the screen of
// a given class, and can show one other screen modally inside itself: the
// second screen slides up from the bottom edge to a centre point over a dimmed
// background (0.2 s) and slides back out when dismissed. Main thread only.
class VQViewController : public platform::ui::ViewController, public platform::ui::GestureRecognizerDelegate {
    Q_OBJECT
public:
    static constexpr int ModalAnimationMs = 200;
    static constexpr double MaskOpacity = 0.4;

    explicit VQViewController(QObject* parent = nullptr);
    ~VQViewController() override;

    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    // Does nothing, and passes nothing on.
    void viewWillTransitionToSize(const QSize& size) override;
    // Off screen: handleMemoryWarning(), then the view is released (loaded
    // again when next needed). On screen nothing is released.
    void didReceiveMemoryWarning() override;
    // The hook for screens that hold caches; empty here.
    virtual void handleMemoryWarning();

    // Shows `controller` (taking ownership) centred on the centre of this
    // screen's view as placed in its parent.
    void presentModalController(VQViewController* controller, bool animated);
    // Shows it centred on `center` (this view's coordinates). Ignored while a
    // modal screen is shown or still sliding out.
    void presentModalController(VQViewController* controller, const QPointF& center, bool animated);
    // Hides this screen's modal screen; a screen without one passes the call
    // to the screen that shows it, so that a modal screen can close itself.
    void dismissModalControllerAnimated(bool animated);
    // Returns to the first screen of the class (or a subclass) from the root
    // of the navigation stack; without one, goes back one screen.
    void popToViewControllerOfClass(const QMetaObject& viewControllerClass, bool animated);
    template <class T>
    void popToViewControllerOfClass(bool animated)
    {
        popToViewControllerOfClass(T::staticMetaObject, animated);
    }

    // The screen that shows this one modally; never cleared after dismissal.
    VQViewController* superController() const;
    void setSuperController(VQViewController* controller);
    // The modal screen shown inside this one, and the dimming view behind it.
    VQViewController* modalController() const;
    QWidget* maskView() const;

    bool gestureRecognizerShouldBegin(platform::ui::GestureRecognizer* recognizer) override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Run when the presentation starts and ends and when the dismissal starts.
    virtual void _VQ_willPresentModalController();
    virtual void _VQ_didPresentModalController();
    virtual void _VQ_willDismissModalController();
    // Removes the dimming view and the modal screen's view and forgets both.
    virtual void _VQ_didDismissModalController();

private:
    void clearPopGestureDelegate();

    QPointer<vqviewcontroller_detail::MaskView> maskView_;
    QPointer<VQViewController> modalController_;
    QPointer<VQViewController> superController_;
};
