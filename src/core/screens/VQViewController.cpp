#include "core/screens/VQViewController.h"

#include "core/screens/DimmingView.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/InterfaceOrientation.h"
#include "platform/uikit/NavigationController.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

namespace vqviewcontroller_detail {

class MaskView : public DimmingView {
public:
    using DimmingView::DimmingView;
    // The animation that moves the modal screen now, with the hook its end runs.
    QPointer<QAbstractAnimation> animation;
    std::function<void()> animationEnd;
};

void finishRunning(MaskView* mask)
{
    // A new slide replaces a running one; the replaced one's end hook still runs.
    if (!mask || !mask->animation)
        return;
    QPointer<QAbstractAnimation> animation = mask->animation;
    std::function<void()> end = std::move(mask->animationEnd);
    mask->animation = nullptr;
    animation->disconnect();
    animation->stop();
    delete animation.data();
    if (end)
        end();
}

} // namespace vqviewcontroller_detail

using vqviewcontroller_detail::MaskView;

VQViewController::VQViewController(QObject* parent)
    : ViewController(parent)
{
    platform::assertMainThread();
}

VQViewController::~VQViewController()
{
    clearPopGestureDelegate();
    dismissModalControllerAnimated(false);
}

bool VQViewController::shouldAutorotate() const
{
    platform::assertMainThread();
    return true;
}

unsigned VQViewController::supportedInterfaceOrientations() const
{
    platform::assertMainThread();
    return platform::ui::InterfaceOrientationMask::Landscape;
}

void VQViewController::viewWillTransitionToSize(const QSize&)
{
    platform::assertMainThread();
}

void VQViewController::didReceiveMemoryWarning()
{
    platform::assertMainThread();
    ViewController::didReceiveMemoryWarning();
    if (isViewLoaded() && !isViewInWindow()) {
        handleMemoryWarning();
        setView(nullptr);
    }
}

void VQViewController::handleMemoryWarning()
{
    platform::assertMainThread();
}

void VQViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setDelegate(this);
}

void VQViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    clearPopGestureDelegate();
}

void VQViewController::clearPopGestureDelegate()
{
    // Only our own: the screen coming in may have taken the gesture already.
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    platform::ui::GestureRecognizer* gesture = navigation->interactivePopGestureRecognizer();
    if (gesture && gesture->delegate() == static_cast<platform::ui::GestureRecognizerDelegate*>(this))
        gesture->setDelegate(nullptr);
}

bool VQViewController::gestureRecognizerShouldBegin(platform::ui::GestureRecognizer*)
{
    platform::assertMainThread();
    return true;
}

void VQViewController::presentModalController(VQViewController* controller, bool animated)
{
    platform::assertMainThread();
    QWidget* host = view();
    const QRect frame = host->geometry();
    presentModalController(controller, QPointF(frame.x() + frame.width() / 2.0, frame.y() + frame.height() / 2.0),
                           animated);
}

void VQViewController::presentModalController(VQViewController* controller, const QPointF& center, bool animated)
{
    platform::assertMainThread();
    if (maskView_ || modalController_)
        return;
    if (!controller || controller == this)
        return;
    QWidget* host = view();

    auto* mask = new MaskView(host);
    mask->setGeometry(host->rect());
    mask->setOpacity(0);
    mask->show();
    mask->raise();
    maskView_ = mask;

    modalController_ = controller;
    controller->setParent(this);
    controller->superController_ = this;

    QWidget* modalView = controller->view();
    const QSize size = modalView->size();
    const QPoint start(qRound(center.x() - size.width() / 2.0), host->height());
    const QPoint end(start.x(), qRound(center.y() - size.height() / 2.0));
    modalView->setParent(host);
    modalView->move(start);
    modalView->show();
    modalView->raise();

    if (!animated) {
        _VQ_willPresentModalController();
        mask->setOpacity(MaskOpacity);
        modalView->move(end);
        _VQ_didPresentModalController();
        return;
    }

    auto* group = new QParallelAnimationGroup(this);
    auto* fade = new QPropertyAnimation(mask, "opacity", group);
    fade->setDuration(ModalAnimationMs);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setEndValue(MaskOpacity);
    auto* slide = new QPropertyAnimation(modalView, "pos", group);
    slide->setDuration(ModalAnimationMs);
    slide->setEasingCurve(QEasingCurve::InOutQuad);
    slide->setStartValue(start);
    slide->setEndValue(end);
    mask->animation = group;
    mask->animationEnd = [self = QPointer<VQViewController>(this)] {
        if (self)
            self->_VQ_didPresentModalController();
    };
    connect(group, &QAbstractAnimation::finished, mask, [mask] {
        std::function<void()> end = std::move(mask->animationEnd);
        mask->animation = nullptr;
        if (end)
            end();
    });
    _VQ_willPresentModalController();
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void VQViewController::dismissModalControllerAnimated(bool animated)
{
    platform::assertMainThread();
    if (!maskView_ || !modalController_) {
        if (superController_)
            superController_->dismissModalControllerAnimated(animated);
        return;
    }
    MaskView* mask = maskView_;
    vqviewcontroller_detail::finishRunning(mask);
    // The replaced slide may have been a slide-out that has finished everything.
    if (!maskView_ || !modalController_)
        return;

    QWidget* host = mask->parentWidget();
    QWidget* modalView = modalController_->viewIfLoaded();
    const QPoint end = modalView ? QPoint(modalView->x(), host ? host->height() : modalView->y()) : QPoint();

    if (!animated || !modalView) {
        _VQ_willDismissModalController();
        mask->setOpacity(0);
        if (modalView)
            modalView->move(end);
        _VQ_didDismissModalController();
        return;
    }

    auto* group = new QParallelAnimationGroup(this);
    auto* fade = new QPropertyAnimation(mask, "opacity", group);
    fade->setDuration(ModalAnimationMs);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setEndValue(0.0);
    auto* slide = new QPropertyAnimation(modalView, "pos", group);
    slide->setDuration(ModalAnimationMs);
    slide->setEasingCurve(QEasingCurve::InOutQuad);
    slide->setEndValue(end);
    mask->animation = group;
    mask->animationEnd = [self = QPointer<VQViewController>(this)] {
        if (self)
            self->_VQ_didDismissModalController();
    };
    connect(group, &QAbstractAnimation::finished, mask, [mask] {
        std::function<void()> end = std::move(mask->animationEnd);
        mask->animation = nullptr;
        if (end)
            end();
    });
    _VQ_willDismissModalController();
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void VQViewController::_VQ_willPresentModalController()
{
}

void VQViewController::_VQ_didPresentModalController()
{
}

void VQViewController::_VQ_willDismissModalController()
{
}

void VQViewController::_VQ_didDismissModalController()
{
    QPointer<MaskView> mask = maskView_;
    QPointer<VQViewController> modal = modalController_;
    maskView_ = nullptr;
    modalController_ = nullptr;
    if (mask) {
        mask->hide();
        mask->deleteLater();
    }
    if (!modal)
        return;
    if (QWidget* modalView = modal->viewIfLoaded()) {
        modalView->hide();
        modalView->setParent(nullptr);
    }
    // Released from the event loop: the modal screen may be the one that asked.
    if (modal->parent() == this)
        modal->deleteLater();
}

void VQViewController::popToViewControllerOfClass(const QMetaObject& viewControllerClass, bool animated)
{
    platform::assertMainThread();
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    const QList<platform::ui::ViewController*> stack = navigation->viewControllers();
    for (platform::ui::ViewController* controller : stack) {
        if (controller->metaObject()->inherits(&viewControllerClass)) {
            navigation->popToViewController(controller, animated);
            return;
        }
    }
    navigation->popViewController(animated);
}

VQViewController* VQViewController::superController() const
{
    platform::assertMainThread();
    return superController_;
}

void VQViewController::setSuperController(VQViewController* controller)
{
    platform::assertMainThread();
    superController_ = controller;
}

VQViewController* VQViewController::modalController() const
{
    platform::assertMainThread();
    return modalController_;
}

QWidget* VQViewController::maskView() const
{
    platform::assertMainThread();
    return maskView_;
}
