#include "platform/uikit/NavigationController.h"

#include "platform/uikit/NavigationBar.h"
#include "platform/uikit/ScreenEdgePanGestureRecognizer.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>
#include <functional>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUiNavigation, "ledrix.platform.uikit")

namespace platform::ui {

namespace navigationcontroller_detail {

// The navigation controller's view: lays out the bar and the top screen
// whenever its size changes.
class NavigationView : public QWidget {
public:
    explicit NavigationView(std::function<void()> layout)
        : layout_(std::move(layout))
    {
        setObjectName(QStringLiteral("NavigationView"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        layout_();
    }

private:
    std::function<void()> layout_;
};

bool isShowing(ViewController::Appearance appearance)
{
    return appearance == ViewController::Appearance::Appearing
        || appearance == ViewController::Appearance::Appeared;
}

} // namespace navigationcontroller_detail

NavigationController::NavigationController(ViewController* rootViewController, QObject* parent)
    : ViewController(parent)
    , popGesture_(new ScreenEdgePanGestureRecognizer(this))
{
    popGesture_->setBeginCondition(
        [this] { return viewControllers().size() > 1 && !isTransitioning(); });
    connect(popGesture_, &GestureRecognizer::recognized, this,
            [this] { popViewController(true); });
    if (rootViewController)
        adopt(rootViewController);
}

NavigationController::~NavigationController()
{
    if (transition_) {
        transition_->disconnect(this);
        delete transition_.data();
    }
    // The screens go while their navigation controller is still whole.
    const QList<ViewController*> stack = viewControllers();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->parent() == this)
            delete *it;
    }
    if (bar_ && !bar_->parent())
        delete bar_.data();
}

QList<ViewController*> NavigationController::viewControllers() const
{
    return childViewControllers();
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

void NavigationController::adopt(ViewController* controller)
{
    addChildViewController(controller);
    connect(controller, &ViewController::titleChanged, this, &NavigationController::updateBar,
            Qt::UniqueConnection);
}

void NavigationController::forget(ViewController* controller)
{
    controller->removeFromParentViewController();
    disconnect(controller, &ViewController::titleChanged, this, &NavigationController::updateBar);
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    if (!controller || controller == this || controller->parentViewController() == this
        || controller->presentingViewController()) {
        qCWarning(lcUiNavigation, "NavigationController: push ignored");
        return;
    }
    finishTransitionNow();
    ViewController* from = topViewController();
    adopt(controller);
    transition(from, controller, Direction::Push, animated, {});
}

ViewController* NavigationController::popViewController(bool animated)
{
    const QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    const QList<ViewController*> popped = popToViewController(stack.at(stack.size() - 2), animated);
    return popped.isEmpty() ? nullptr : popped.last();
}

QList<ViewController*> NavigationController::popToViewController(ViewController* controller,
                                                                  bool animated)
{
    const QList<ViewController*> stack = viewControllers();
    const qsizetype index = stack.indexOf(controller);
    if (index < 0 || index == stack.size() - 1)
        return {};
    finishTransitionNow();
    ViewController* from = stack.last();
    const QList<ViewController*> removed = stack.mid(index + 1);
    for (ViewController* c : removed)
        forget(c);
    transition(from, controller, Direction::Pop, animated, removed);
    return removed;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated)
{
    const QList<ViewController*> stack = viewControllers();
    if (stack.isEmpty())
        return {};
    return popToViewController(stack.first(), animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers,
                                              bool animated)
{
    finishTransitionNow();
    QList<ViewController*> wanted;
    for (ViewController* c : controllers) {
        if (c && c != this && !wanted.contains(c) && !c->presentingViewController())
            wanted.append(c);
    }
    const QList<ViewController*> old = viewControllers();
    ViewController* from = old.isEmpty() ? nullptr : old.last();
    QList<ViewController*> removed;
    for (ViewController* c : old) {
        if (!wanted.contains(c))
            removed.append(c);
        forget(c);
    }
    for (ViewController* c : wanted)
        adopt(c);
    ViewController* to = wanted.isEmpty() ? nullptr : wanted.last();
    if (to == from) {
        updateBar();
        for (ViewController* c : removed)
            releaseWhenOrphaned(c);
        return;
    }
    const bool popStyle = !(from && wanted.contains(from)) && to && old.contains(to);
    transition(from, to, popStyle ? Direction::Pop : Direction::Push, animated, removed);
}

NavigationBar* NavigationController::navigationBar()
{
    if (!bar_) {
        bar_ = new NavigationBar;
        bar_->setTranslucent(barTranslucent_);
        connect(bar_, &NavigationBar::backButtonClicked, this, [this] { popViewController(true); });
        connect(bar_, &NavigationBar::translucentChanged, this, [this](bool translucent) {
            barTranslucent_ = translucent;
            layoutViews();
        });
        if (QWidget* area = viewIfLoaded()) {
            bar_->setParent(area);
            bar_->show();
        }
        updateBar();
        layoutViews();
    }
    return bar_;
}

bool NavigationController::isNavigationBarHidden() const
{
    return barHidden_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool)
{
    barHidden_ = hidden;
    layoutViews();
}

GestureRecognizer* NavigationController::interactivePopGestureRecognizer() const
{
    return popGesture_;
}

bool NavigationController::isTransitioning() const
{
    return !transition_.isNull();
}

void NavigationController::loadView()
{
    auto* area = new navigationcontroller_detail::NavigationView([this] { layoutViews(); });
    setView(area);
    NavigationBar* bar = navigationBar();
    bar->setParent(area);
    bar->show();
    if (ViewController* top = topViewController()) {
        QWidget* view = top->view();
        view->setParent(area);
        view->show();
    }
    popGesture_->setView(area);
    updateBar();
    layoutViews();
}

QList<ViewController*> NavigationController::childViewControllersForAppearance() const
{
    if (ViewController* top = topViewController())
        return {top};
    return {};
}

QRect NavigationController::contentRect() const
{
    QWidget* area = viewIfLoaded();
    if (!area)
        return {};
    QRect rect = area->rect();
    if (!barHidden_ && !barTranslucent_)
        rect.setTop(NavigationBar::Height);
    return rect;
}

void NavigationController::layoutViews()
{
    QWidget* area = viewIfLoaded();
    if (!area)
        return;
    if (bar_) {
        bar_->setGeometry(0, 0, area->width(), NavigationBar::Height);
        bar_->setVisible(!barHidden_);
        bar_->raise();
    }
    ViewController* top = topViewController();
    QWidget* view = top ? top->viewIfLoaded() : nullptr;
    if (!view || view->parentWidget() != area)
        return;
    const QRect rect = contentRect();
    if (transition_) {
        // The slide owns the position until it ends.
        view->resize(rect.size());
    } else {
        view->setGeometry(rect);
    }
}

void NavigationController::updateBar()
{
    if (!bar_)
        return;
    const QList<ViewController*> stack = viewControllers();
    bar_->setTitle(stack.isEmpty() ? QString() : stack.last()->title());
    if (stack.size() > 1) {
        const QString previous = stack.at(stack.size() - 2)->title();
        bar_->setBackTitle(QStringLiteral("‹ ") + (previous.isEmpty() ? tr("Back") : previous));
        bar_->setBackButtonVisible(true);
    } else {
        bar_->setBackButtonVisible(false);
    }
}

void NavigationController::finishTransitionNow()
{
    // Jumping to the end emits finished(), which runs the pending steps.
    if (transition_)
        transition_->setCurrentTime(transition_->totalDuration());
}

void NavigationController::transition(ViewController* from, ViewController* to,
                                      Direction direction, bool animated,
                                      const QList<ViewController*>& removed)
{
    updateBar();
    QList<QPointer<ViewController>> released;
    for (ViewController* c : removed)
        released.append(c);
    QWidget* area = viewIfLoaded();
    if (!area) {
        // The views are placed when the navigation controller's view loads.
        for (const auto& c : released)
            releaseWhenOrphaned(c);
        return;
    }

    const bool showing = navigationcontroller_detail::isShowing(appearance());
    const QRect rect = contentRect();
    QWidget* toView = nullptr;
    if (to) {
        toView = to->view();
        if (toView->parentWidget() != area)
            toView->setParent(area);
        toView->setGeometry(rect);
        toView->show();
    }
    QWidget* fromView = (from && from != to) ? from->viewIfLoaded() : nullptr;
    if (fromView == toView)
        fromView = nullptr;
    if (toView && fromView) {
        if (direction == Direction::Push)
            toView->raise();
        else
            fromView->raise();
    } else if (toView) {
        toView->raise();
    }
    if (bar_)
        bar_->raise();

    if (showing) {
        if (from && from != to)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }

    auto done = [this, from = QPointer<ViewController>(from), to = QPointer<ViewController>(to),
                 fromView = QPointer<QWidget>(fromView), showing, released, animated] {
        transition_ = nullptr;
        if (fromView && !(to && to->viewIfLoaded() == fromView))
            fromView->hide();
        layoutViews();
        if (showing) {
            if (from && from != to)
                from->endAppearanceTransition();
            if (to)
                to->endAppearanceTransition();
        }
        for (const auto& c : released) {
            if (c)
                releaseWhenOrphaned(c);
        }
        if (to)
            Q_EMIT didShowViewController(to, animated);
    };
    if (!animated || !toView || !fromView) {
        done();
        return;
    }

    const int width = rect.width();
    const QPoint home = rect.topLeft();
    const QPoint right = home + QPoint(width, 0);
    const QPoint behind = home - QPoint(width / 3, 0);
    auto* group = new QParallelAnimationGroup(this);
    auto* toSlide = new QPropertyAnimation(toView, "pos", group);
    auto* fromSlide = new QPropertyAnimation(fromView, "pos", group);
    for (auto* slide : {toSlide, fromSlide}) {
        slide->setDuration(TransitionDurationMs);
        slide->setEasingCurve(QEasingCurve::OutCubic);
    }
    toSlide->setStartValue(direction == Direction::Push ? right : behind);
    toSlide->setEndValue(home);
    fromSlide->setStartValue(home);
    fromSlide->setEndValue(direction == Direction::Push ? behind : right);
    toView->move(toSlide->startValue().toPoint());
    connect(group, &QAbstractAnimation::finished, this, std::move(done));
    transition_ = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace platform::ui
