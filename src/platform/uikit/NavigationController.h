#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <QRect>

class QAbstractAnimation;

namespace platform::ui {

class GestureRecognizer;
class NavigationBar;
class ScreenEdgePanGestureRecognizer;

// A stack of screens, the root first: a push slides the new screen in from
// the right, a pop slides the top one out. Only the top screen's view is
// shown; the screens below keep their views (hidden) until they come back or
// release them. The navigation controller owns the controllers on its stack;
// a controller taken off the stack is deleted once the transition has ended,
// unless someone gave it another QObject parent first.
//
// While the navigation controller itself is shown, the screens that come and
// go hear will/did appear and will/did disappear; without animation both
// happen at once, with animation the did-hooks come when the slide ends. A
// new change while a slide runs first completes that slide.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* rootViewController = nullptr,
                                  QObject* parent = nullptr);
    ~NavigationController() override;

    // Root first, top last.
    QList<ViewController*> viewControllers() const;
    // Replaces the stack; a push-style slide when the new top is new, a pop
    // when it was below the old top.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);
    void pushViewController(ViewController* controller, bool animated);
    // The popped controller, or null on the root.
    ViewController* popViewController(bool animated);
    // The controllers taken off, in stack order.
    QList<ViewController*> popToViewController(ViewController* controller, bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    ViewController* topViewController() const;

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // The back swipe from the left edge; it pops the top screen. It may begin
    // only above the root, while enabled and when its delegate agrees.
    GestureRecognizer* interactivePopGestureRecognizer() const;

    bool isTransitioning() const;

Q_SIGNALS:
    // A push, pop or replacement has ended with `controller` on top.
    void didShowViewController(platform::ui::ViewController* controller, bool animated);

protected:
    void loadView() override;
    QList<ViewController*> childViewControllersForAppearance() const override;

private:
    enum class Direction { Push, Pop };

    void adopt(ViewController* controller);
    void forget(ViewController* controller);
    void transition(ViewController* from, ViewController* to, Direction direction, bool animated,
                    const QList<ViewController*>& removed);
    void finishTransitionNow();
    void layoutViews();
    void updateBar();
    QRect contentRect() const;

    QPointer<NavigationBar> bar_;
    bool barTranslucent_ = true;
    bool barHidden_ = false;
    ScreenEdgePanGestureRecognizer* popGesture_ = nullptr;
    QPointer<QAbstractAnimation> transition_;
};

} // namespace platform::ui
