#include "platform/uikit/Window.h"

#include <QApplication>

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/ViewController.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QShowEvent>

namespace platform::ui {

namespace window_detail {

QPointer<Window>& keyWindow()
{
    static QPointer<Window> window;
    return window;
}

// The controller presented over `controller` or over one of its descendants.
ViewController* presentedOver(ViewController* controller)
{
    if (ViewController* presented = controller->presentedViewController())
        return presented;
    const QList<ViewController*> children = controller->childViewControllers();
    for (ViewController* child : children) {
        if (ViewController* presented = presentedOver(child))
            return presented;
    }
    return nullptr;
}

} // namespace window_detail

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    platform::assertMainThread();
    // The screens are laid out for a landscape area of this size.
    resize(1024, 768);
}

Window::~Window()
{
    if (root_ && root_->parent() == this)
        delete root_.data();
}

ViewController* Window::rootViewController() const
{
    platform::assertMainThread();
    return root_;
}

void Window::setRootViewController(ViewController* controller)
{
    platform::assertMainThread();
    if (controller == root_)
        return;
    QPointer<ViewController> old = root_;
    const bool shown = isVisible();
    if (old) {
        if (shown) {
            old->beginAppearanceTransition(false, false);
            old->endAppearanceTransition();
        }
        if (QWidget* view = old->viewIfLoaded())
            view->hide();
        if (old->parent() == this)
            old->deleteLater();
    }
    root_ = controller;
    if (!controller)
        return;
    controller->setParent(this);
    QWidget* view = controller->view();
    view->setParent(this);
    view->setGeometry(rect());
    view->lower();
    view->show();
    if (shown) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible()
{
    platform::assertMainThread();
    window_detail::keyWindow() = this;
    show();
    // Headless runs have no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

Window* Window::keyWindow()
{
    platform::assertMainThread();
    return window_detail::keyWindow();
}

QWidget* Window::presentingWindow()
{
    platform::assertMainThread();
    if (QWidget* active = QApplication::activeWindow())
        return active->window();
    if (Window* key = keyWindow(); key && key->isVisible())
        return key;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && !w->isMinimized() && (type == Qt::Window || type == Qt::Dialog))
            return w;
    }
    return nullptr;
}

void Window::addOverlayView(QWidget* view, bool fillWindow)
{
    platform::assertMainThread();
    if (!view)
        return;
    overlays_.removeIf([view](const Overlay& o) { return !o.view || o.view == view; });
    overlays_.append({view, fillWindow});
    view->setParent(this);
    if (fillWindow)
        view->setGeometry(rect());
    view->show();
    view->raise();
}

void Window::bringOverlaysToFront()
{
    platform::assertMainThread();
    overlays_.removeIf([](const Overlay& o) { return !o.view; });
    for (const Overlay& overlay : std::as_const(overlays_))
        overlay.view->raise();
}

ViewController* Window::frontViewController() const
{
    platform::assertMainThread();
    ViewController* front = root_;
    if (!front)
        return nullptr;
    while (ViewController* presented = window_detail::presentedOver(front))
        front = presented;
    return front;
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (root_) {
        if (QWidget* view = root_->viewIfLoaded(); view && view->parentWidget() == this)
            view->setGeometry(rect());
    }
    for (const Overlay& overlay : std::as_const(overlays_)) {
        if (overlay.view && overlay.fillWindow)
            overlay.view->setGeometry(rect());
    }
    // The first size a window gets is no transition.
    if (root_ && event->oldSize().isValid() && event->oldSize() != event->size())
        root_->viewWillTransitionToSize(event->size());
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Coming back from minimised is no appearance.
    if (event->spontaneous())
        return;
    if (ViewController* front = frontViewController()) {
        front->beginAppearanceTransition(true, false);
        front->endAppearanceTransition();
    }
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (ViewController* front = frontViewController()) {
        front->beginAppearanceTransition(false, false);
        front->endAppearanceTransition();
    }
}

} // namespace platform::ui
