#include "platform/uikit/ViewController.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QWidget>
#include <utility>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUiViewController, "ledrix.platform.uikit")

namespace platform::ui {

namespace viewcontroller_detail {

// Keeps a presented view the size of the window it covers.
class FillHost : public QObject {
public:
    FillHost(QWidget* host, QWidget* view)
        : QObject(view)
        , view_(view)
    {
        setObjectName(QStringLiteral("platform_ui_fill_host"));
        host->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && view_)
            view_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QPointer<QWidget> view_;
};

bool isShowing(ViewController::Appearance appearance)
{
    return appearance == ViewController::Appearance::Appearing
        || appearance == ViewController::Appearance::Appeared;
}

} // namespace viewcontroller_detail

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
    platform::assertMainThread();
}

ViewController::~ViewController()
{
    if (presentationAnimation_)
        delete presentationAnimation_.data();
    for (ViewController* child : std::as_const(children_))
        child->parent_ = nullptr;
    children_.clear();
    if (parent_)
        parent_->children_.removeAll(this);
    if (view_)
        delete view_.data();
}

QWidget* ViewController::view()
{
    platform::assertMainThread();
    if (!view_) {
        loadView();
        if (!view_)
            setView(new QWidget);
        viewDidLoad();
    }
    return view_;
}

QWidget* ViewController::viewIfLoaded() const
{
    platform::assertMainThread();
    return view_;
}

bool ViewController::isViewLoaded() const
{
    platform::assertMainThread();
    return !view_.isNull();
}

void ViewController::loadViewIfNeeded()
{
    platform::assertMainThread();
    view();
}

void ViewController::setView(QWidget* view)
{
    platform::assertMainThread();
    if (view == view_)
        return;
    QPointer<QWidget> old = view_;
    view_ = view;
    if (old)
        delete old.data();
}

QString ViewController::title() const
{
    platform::assertMainThread();
    return title_;
}

void ViewController::setTitle(const QString& title)
{
    platform::assertMainThread();
    if (title == title_ && title.isNull() == title_.isNull())
        return;
    title_ = title;
    Q_EMIT titleChanged(title_);
}

ViewController* ViewController::parentViewController() const
{
    platform::assertMainThread();
    return parent_;
}

QList<ViewController*> ViewController::childViewControllers() const
{
    platform::assertMainThread();
    return children_;
}

void ViewController::addChildViewController(ViewController* child)
{
    platform::assertMainThread();
    if (!child || child == this || child->parent_ == this)
        return;
    if (child->presenting_) {
        qCWarning(lcUiViewController, "ViewController: a presented controller cannot become a child");
        return;
    }
    if (child->parent_)
        child->removeFromParentViewController();
    child->parent_ = this;
    child->setParent(this);
    children_.append(child);
}

void ViewController::removeFromParentViewController()
{
    platform::assertMainThread();
    if (!parent_)
        return;
    parent_->children_.removeAll(this);
    parent_ = nullptr;
}

NavigationController* ViewController::navigationController() const
{
    platform::assertMainThread();
    for (ViewController* c = parent_; c; c = c->parent_) {
        if (auto* navigation = qobject_cast<NavigationController*>(c))
            return navigation;
    }
    return nullptr;
}

bool ViewController::isViewInWindow() const
{
    platform::assertMainThread();
    if (!view_)
        return false;
    QWidget* top = view_->window();
    if (top == view_)
        return false;
    if (!qobject_cast<Window*>(top) && !top->isVisible())
        return false;
    return view_->isVisibleTo(top);
}

ViewController* ViewController::fullScreenAncestor(ViewController* controller)
{
    while (controller->parent_)
        controller = controller->parent_;
    return controller;
}

void ViewController::finishPresentationNow()
{
    // Jumping to the end emits finished(), which runs the pending steps.
    if (presentationAnimation_)
        presentationAnimation_->setCurrentTime(presentationAnimation_->totalDuration());
}

void ViewController::presentViewController(ViewController* controller, bool animated,
                                           std::function<void()> completion)
{
    platform::assertMainThread();
    if (dismissing_)
        finishPresentationNow();
    if (!controller || controller == this || presented_ || controller->presenting_
        || controller->parent_) {
        qCWarning(lcUiViewController, "ViewController: presentation ignored");
        return;
    }
    if (!view_) {
        qCWarning(lcUiViewController, "ViewController: cannot present from a controller whose view is not loaded");
        return;
    }
    QWidget* host = view_->window();
    ViewController* behind = fullScreenAncestor(this);
    const bool visible = viewcontroller_detail::isShowing(behind->appearance());

    presented_ = controller;
    controller->presenting_ = this;
    controller->setParent(this);
    presentationCoversVisible_ = visible;

    QWidget* view = controller->view();
    view->setParent(host);
    view->setGeometry(host->rect());
    new viewcontroller_detail::FillHost(host, view);
    view->show();
    view->raise();
    if (auto* window = qobject_cast<Window*>(host))
        window->bringOverlaysToFront();

    if (visible) {
        behind->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    auto done = [controller = QPointer<ViewController>(controller),
                 behind = QPointer<ViewController>(behind), visible,
                 completion = std::move(completion)] {
        if (visible) {
            if (behind)
                behind->endAppearanceTransition();
            if (controller)
                controller->endAppearanceTransition();
        }
        if (completion)
            completion();
    };
    if (!animated) {
        done();
        return;
    }
    auto* animation = new QPropertyAnimation(view, "pos", this);
    animation->setDuration(TransitionDurationMs);
    animation->setStartValue(QPoint(0, host->height()));
    animation->setEndValue(QPoint(0, 0));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    view->move(0, host->height());
    connect(animation, &QAbstractAnimation::finished, this, std::move(done));
    presentationAnimation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    platform::assertMainThread();
    if (!presented_) {
        if (presenting_)
            presenting_->dismissViewController(animated, std::move(completion));
        return;
    }
    finishPresentationNow();
    if (!presented_) {
        // A second dismissal while the first was sliding out.
        if (completion)
            completion();
        return;
    }
    ViewController* controller = presented_;
    // A chain of presentations goes at once.
    if (controller->presented_)
        controller->dismissViewController(false);

    ViewController* behind = fullScreenAncestor(this);
    const bool visible = presentationCoversVisible_
        && viewcontroller_detail::isShowing(controller->appearance());
    if (visible) {
        controller->beginAppearanceTransition(false, animated);
        behind->beginAppearanceTransition(true, animated);
    }
    // Until the slide has finished the controller is still the presented one.
    dismissing_ = true;
    auto done = [this, controller = QPointer<ViewController>(controller),
                 behind = QPointer<ViewController>(behind), visible,
                 completion = std::move(completion)] {
        dismissing_ = false;
        if (controller) {
            if (QWidget* view = controller->viewIfLoaded()) {
                view->hide();
                qDeleteAll(view->findChildren<QObject*>(
                    QStringLiteral("platform_ui_fill_host"), Qt::FindDirectChildrenOnly));
            }
            if (visible)
                controller->endAppearanceTransition();
        }
        if (visible && behind)
            behind->endAppearanceTransition();
        if (presented_ == controller)
            presented_ = nullptr;
        if (controller) {
            controller->presenting_ = nullptr;
            releaseWhenOrphaned(controller);
        }
        if (completion)
            completion();
    };
    QWidget* view = controller->viewIfLoaded();
    if (!animated || !view || !view->parentWidget()) {
        done();
        return;
    }
    auto* animation = new QPropertyAnimation(view, "pos", this);
    animation->setDuration(TransitionDurationMs);
    animation->setStartValue(view->pos());
    animation->setEndValue(QPoint(view->x(), view->parentWidget()->height()));
    animation->setEasingCurve(QEasingCurve::InCubic);
    connect(animation, &QAbstractAnimation::finished, this, std::move(done));
    presentationAnimation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

ViewController* ViewController::presentedViewController() const
{
    platform::assertMainThread();
    return presented_;
}

ViewController* ViewController::presentingViewController() const
{
    platform::assertMainThread();
    return presenting_;
}

bool ViewController::shouldAutorotate() const
{
    platform::assertMainThread();
    return true;
}

unsigned ViewController::supportedInterfaceOrientations() const
{
    platform::assertMainThread();
    return InterfaceOrientationMask::All;
}

InterfaceOrientation ViewController::preferredInterfaceOrientationForPresentation() const
{
    platform::assertMainThread();
    const unsigned mask = supportedInterfaceOrientations();
    for (auto orientation : {InterfaceOrientation::Portrait, InterfaceOrientation::LandscapeLeft,
                             InterfaceOrientation::LandscapeRight,
                             InterfaceOrientation::PortraitUpsideDown}) {
        if (mask & (1u << static_cast<unsigned>(orientation)))
            return orientation;
    }
    return InterfaceOrientation::Unknown;
}

void ViewController::viewWillTransitionToSize(const QSize& size)
{
    platform::assertMainThread();
    const QList<ViewController*> children = children_;
    for (const QPointer<ViewController> child : children) {
        if (child)
            child->viewWillTransitionToSize(size);
    }
    if (presented_)
        presented_->viewWillTransitionToSize(size);
}

void ViewController::didReceiveMemoryWarning()
{
    platform::assertMainThread();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    platform::assertMainThread();
    if (appearing == viewcontroller_detail::isShowing(appearance_))
        return;
    appearance_ = appearing ? Appearance::Appearing : Appearance::Disappearing;
    appearanceAnimated_ = animated;
    if (appearing) {
        loadViewIfNeeded();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    appearanceForwarded_.clear();
    const QList<ViewController*> children = childViewControllersForAppearance();
    for (ViewController* child : children)
        appearanceForwarded_.append(child);
    const auto forwarded = appearanceForwarded_;
    for (const QPointer<ViewController>& child : forwarded) {
        if (child)
            child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    platform::assertMainThread();
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear(appearanceAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    const auto forwarded = std::exchange(appearanceForwarded_, {});
    for (const QPointer<ViewController>& child : forwarded) {
        if (child)
            child->endAppearanceTransition();
    }
}

ViewController::Appearance ViewController::appearance() const
{
    platform::assertMainThread();
    return appearance_;
}

void ViewController::loadView()
{
    setView(new QWidget);
}

void ViewController::viewDidLoad()
{
}

void ViewController::viewWillAppear(bool)
{
}

void ViewController::viewDidAppear(bool)
{
}

void ViewController::viewWillDisappear(bool)
{
}

void ViewController::viewDidDisappear(bool)
{
}

QList<ViewController*> ViewController::childViewControllersForAppearance() const
{
    return children_;
}

void ViewController::releaseWhenOrphaned(ViewController* controller)
{
    QMetaObject::invokeMethod(
        this,
        [this, controller = QPointer<ViewController>(controller)] {
            if (controller && controller->parent() == this && controller->parent_ != this
                && presented_ != controller)
                controller->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace platform::ui
