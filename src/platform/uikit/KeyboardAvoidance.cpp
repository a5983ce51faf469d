#include "platform/uikit/KeyboardAvoidance.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/TextField.h"

#include <QApplication>
#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

namespace platform::ui {

KeyboardAvoidance::KeyboardAvoidance(QWidget* view, qreal margin)
    : QObject(view)
    , view_(view)
    , margin_(margin)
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
    QWidget* view = view_;
    QWidget* superview = view ? view->parentWidget() : nullptr;
    if (!superview)
        return;
    QWidget* reference = reference_;
    if (!reference) {
        QWidget* editing = TextField::currentFirstResponder();
        if (!editing)
            editing = QApplication::focusWidget();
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
