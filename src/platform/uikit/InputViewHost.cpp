#include "platform/uikit/InputViewHost.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardNotifications.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace inputviewhost_detail {

// Keeps the shown view docked when the window changes size.
class Dock : public QObject {
public:
    Dock(QWidget* view, QWidget* window)
        : QObject(window)
        , view_(view)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    // Stops following the window; the dock then only waits to be deleted.
    void release()
    {
        if (window_)
            window_->removeEventFilter(this);
        view_ = nullptr;
        window_ = nullptr;
    }

    QRect frame() const
    {
        if (!view_ || !window_)
            return {};
        const int height = view_->testAttribute(Qt::WA_Resized) ? view_->height()
                                                                  : qMax(0, view_->sizeHint().height());
        return QRect(0, window_->height() - height, window_->width(), height);
    }

    void place()
    {
        if (view_ && window_) {
            view_->setGeometry(frame());
            view_->raise();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    QPointer<QWidget> view_;
    QPointer<QWidget> window_;
};

struct Shown {
    QPointer<QWidget> view;
    QPointer<QWidget> window;
    QPointer<Dock> dock;
    QPointer<QWidget> formerParent;
    QRect formerGeometry;
    bool formerlyVisible = false;
    bool formerlyResized = false;
};

Shown& shown()
{
    static Shown state;
    return state;
}

constexpr char KeyboardLikeProperty[] = "ledrix_keyboard_like";

// Shows a view put back under its former parent. While `window` hides, the
// walk over its children would hide the view again wherever it now is, even
// in another window; unless the former parent is inside `window` (and hides
// with it anyway), the view shows from the event loop, after the walk.
void showAgain(QWidget* view, QWidget* window)
{
    if (!window || window->isVisible() || window->isAncestorOf(view)) {
        view->show();
        return;
    }
    QPointer<QWidget> parent = view->parentWidget();
    QMetaObject::invokeMethod(
        view,
        [view, parent] {
            if (parent && view->parentWidget() == parent && platform::ui::InputViewHost::shownView() != view)
                view->show();
        },
        Qt::QueuedConnection);
}

} // namespace inputviewhost_detail

namespace platform::ui {

void InputViewHost::show(QWidget* view, QWidget* window)
{
    platform::assertMainThread();
    using inputviewhost_detail::shown;
    if (!view || !window || view == window || view->isAncestorOf(window))
        return;
    if (shown().view == view && shown().window == window && shown().dock) {
        shown().dock->place();
        return;
    }
    if (shown().view)
        hide(shown().view);

    auto& state = shown();
    state.view = view;
    state.window = window;
    state.formerParent = view->parentWidget();
    state.formerGeometry = view->geometry();
    state.formerlyVisible = view->isVisibleTo(view->parentWidget());
    state.formerlyResized = view->testAttribute(Qt::WA_Resized);
    state.dock = new inputviewhost_detail::Dock(view, window);
    makeKeyboardLike(view);

    KeyboardNotice notice;
    notice.frameEnd = state.dock->frame();
    notice.frameBegin = notice.frameEnd.translated(0, notice.frameEnd.height());
    notice.post(KeyboardWillShowNotification);
    if (!state.view || !state.window)
        return;
    const bool resized = view->testAttribute(Qt::WA_Resized);
    const QSize size = view->size();
    view->setParent(window);
    if (resized)
        view->resize(size);
    state.dock->place();
    view->show();
    notice.post(KeyboardDidShowNotification);
}

void InputViewHost::hide(QWidget* view)
{
    platform::assertMainThread();
    using inputviewhost_detail::shown;
    if (!view || shown().view != view)
        return;
    const inputviewhost_detail::Shown state = shown();
    shown() = {};

    KeyboardNotice notice;
    notice.frameBegin = view->geometry();
    notice.frameEnd = notice.frameBegin.translated(0, notice.frameBegin.height());
    notice.post(KeyboardWillHideNotification);
    // Editing often ends because the window is hiding or closing, and Qt then
    // walks a copy of the window's children: deleting one of them now would
    // leave that walk a dangling pointer, so the dock goes from the event loop.
    if (state.dock) {
        state.dock->release();
        state.dock->deleteLater();
    }
    if (view->parentWidget() == state.window) {
        view->hide();
        view->setParent(state.formerParent);
        view->setGeometry(state.formerGeometry);
        if (!state.formerlyResized)
            view->setAttribute(Qt::WA_Resized, false);
        if (state.formerParent && state.formerlyVisible)
            inputviewhost_detail::showAgain(view, state.window);
    }
    notice.post(KeyboardDidHideNotification);
}

QWidget* InputViewHost::shownView()
{
    platform::assertMainThread();
    return inputviewhost_detail::shown().view;
}

void InputViewHost::makeKeyboardLike(QWidget* view)
{
    platform::assertMainThread();
    if (!view)
        return;
    view->setProperty(inputviewhost_detail::KeyboardLikeProperty, true);
    view->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> children = view->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setFocusPolicy(Qt::NoFocus);
}

bool InputViewHost::isKeyboardLike(const QWidget* widget)
{
    platform::assertMainThread();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(inputviewhost_detail::KeyboardLikeProperty).toBool())
            return true;
    }
    return false;
}

} // namespace platform::ui
