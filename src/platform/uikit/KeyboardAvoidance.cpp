#include "platform/uikit/KeyboardAvoidance.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/TextField.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform::ui {

namespace {

// Where a moved content view stood, shared by the field-following instances
// that move it.
constexpr char kOriginProperty[] = "keyboardAvoidanceOrigin";

// The window's child that holds `widget`: the content a keyboard pushes up.
QWidget* contentOf(QWidget* widget)
{
    QWidget* content = widget;
    while (content && content->parentWidget() && !content->parentWidget()->isWindow())
        content = content->parentWidget();
    return content && content->parentWidget() ? content : nullptr;
}

QWidget* editingWidget()
{
    QWidget* editing = TextField::currentFirstResponder();
    return editing ? editing : QApplication::focusWidget();
}

} // namespace

KeyboardAvoidance::KeyboardAvoidance(QWidget* view, qreal margin)
    : QObject(view)
    , view_(view)
    , margin_(margin)
{
    observeKeyboard();
}

KeyboardAvoidance::KeyboardAvoidance(QWidget* field, qreal margin, bool followsField)
    : QObject(field)
    , reference_(field)
    , margin_(margin)
    , followsField_(followsField)
{
    observeKeyboard();
}

KeyboardAvoidance* KeyboardAvoidance::keepingVisible(QWidget* field, qreal margin)
{
    return new KeyboardAvoidance(field, margin, true);
}

void KeyboardAvoidance::observeKeyboard()
{
    platform::assertMainThread();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(QString::fromLatin1(KeyboardWillShowNotification), nullptr,
                       [this](const Notification& notice) { keyboardWillShow(notice); }, this);
    center.addObserver(QString::fromLatin1(KeyboardWillHideNotification), nullptr,
                       [this](const Notification& notice) { keyboardWillHide(notice); }, this);
}

KeyboardAvoidance::~KeyboardAvoidance()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QWidget* KeyboardAvoidance::view() const
{
    platform::assertMainThread();
    return view_;
}

void KeyboardAvoidance::setReferenceView(QWidget* reference)
{
    platform::assertMainThread();
    reference_ = reference;
}

qreal KeyboardAvoidance::margin() const
{
    platform::assertMainThread();
    return margin_;
}

bool KeyboardAvoidance::isMoved() const
{
    platform::assertMainThread();
    return moved_;
}

QPoint KeyboardAvoidance::originPosition() const
{
    platform::assertMainThread();
    return origin_;
}

void KeyboardAvoidance::keyboardWillShow(const Notification& notice)
{
    if (followsField_) {
        QWidget* field = reference_;
        QWidget* editing = editingWidget();
        if (!field || !editing || !(editing == field || field->isAncestorOf(editing)))
            return;
        if (!moved_) {
            view_ = contentOf(field);
            if (view_) {
                const QVariant shared = view_->property(kOriginProperty);
                if (shared.isValid()) {
                    // Another row already moved this content: go on from where it started.
                    origin_ = shared.toPoint();
                    moved_ = true;
                }
            }
        }
    }
    QWidget* view = view_;
    QWidget* superview = view ? view->parentWidget() : nullptr;
    if (!superview)
        return;
    QWidget* reference = reference_;
    if (!reference) {
        QWidget* editing = editingWidget();
        if (editing && view->isAncestorOf(editing))
            reference = editing;
    }
    if (!reference || !(reference == view || view->isAncestorOf(reference)))
        return;

    const QPoint origin = moved_ ? origin_ : view->pos();
    const QRectF keyboard = KeyboardNotice::frameEndIn(notice.userInfo, superview->window(), superview);
    // The reference's bottom as it stands when the view is at its origin.
    const QPoint referenceTop = reference->mapTo(view, QPoint(0, 0)) + origin;
    const qreal bottom = referenceTop.y() + reference->height();
    const qreal gap = keyboard.top() - (bottom + margin_);
    const QPoint target(origin.x(), origin.y() + static_cast<int>(std::floor(std::min<qreal>(gap, 0))));
    const KeyboardNotice info = KeyboardNotice::fromUserInfo(notice.userInfo);
    if (!moved_) {
        if (target == origin)
            return;
        origin_ = origin;
        moved_ = true;
        if (followsField_)
            view->setProperty(kOriginProperty, origin);
    }
    if (target == view->pos() && !(animation_ && animation_->state() == QAbstractAnimation::Running))
        return;
    moveTo(target, info.duration, info.curve);
    Q_EMIT moved();
}

void KeyboardAvoidance::keyboardWillHide(const Notification& notice)
{
    if (!moved_ || !view_)
        return;
    moved_ = false;
    if (followsField_)
        view_->setProperty(kOriginProperty, QVariant());
    const KeyboardNotice info = KeyboardNotice::fromUserInfo(notice.userInfo);
    moveTo(origin_, info.duration, info.curve);
    Q_EMIT movedBack();
}

void KeyboardAvoidance::moveTo(const QPoint& position, double duration, int curve)
{
    if (animation_)
        animation_->stop();
    if (duration <= 0) {
        view_->move(position);
        return;
    }
    auto* animation = new QPropertyAnimation(view_, "pos", this);
    animation->setDuration(static_cast<int>(duration * 1000));
    animation->setEasingCurve(KeyboardNotice::easingCurve(curve));
    animation->setEndValue(position);
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace platform::ui
