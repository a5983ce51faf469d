#include "platform/uikit/InputViewHost.h"

#include "platform/uikit/KeyboardNotifications.h"

#include <QEvent>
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

} // namespace inputviewhost_detail

namespace platform::ui {

void InputViewHost::show(QWidget* view, QWidget* window)
{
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
    using inputviewhost_detail::shown;
    if (!view || shown().view != view)
        return;
    const inputviewhost_detail::Shown state = shown();
    shown() = {};

    KeyboardNotice notice;
    notice.frameBegin = view->geometry();
    notice.frameEnd = notice.frameBegin.translated(0, notice.frameBegin.height());
    notice.post(KeyboardWillHideNotification);
    delete state.dock.data();
    if (view->parentWidget() == state.window) {
        view->hide();
        view->setParent(state.formerParent);
        view->setGeometry(state.formerGeometry);
        if (!state.formerlyResized)
            view->setAttribute(Qt::WA_Resized, false);
        if (state.formerParent && state.formerlyVisible)
            view->show();
    }
    notice.post(KeyboardDidHideNotification);
}

QWidget* InputViewHost::shownView()
{
    return inputviewhost_detail::shown().view;
}

void InputViewHost::makeKeyboardLike(QWidget* view)
{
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
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(inputviewhost_detail::KeyboardLikeProperty).toBool())
            return true;
    }
    return false;
}

} // namespace platform::ui
