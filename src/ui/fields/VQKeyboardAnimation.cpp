#include "ui/fields/VQKeyboardAnimation.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardNotifications.h"

#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

VQKeyboardAnimation::VQKeyboardAnimation() = default;

VQKeyboardAnimation::~VQKeyboardAnimation() = default;

void VQKeyboardAnimation::animationView(QWidget* view, QWidget* baseLineView, const platform::Notification& keyboardNoti)
{
    platform::assertMainThread();
    if (!view)
        return;
    const bool pairOpen = movedView_ == view;
    if (!pairOpen)
        originRect_ = view->geometry();
    movedView_ = view;
    const QRect origin = originRect_.toRect();

    QWidget* superview = view->parentWidget();
    QRect frame = origin;
    if (superview && baseLineView && baseLineView->parentWidget()) {
        QRectF reference(superview->mapFrom(superview->window(),
                                            baseLineView->parentWidget()->mapTo(superview->window(),
                                                                                baseLineView->pos())),
                         baseLineView->size());
        // Measured as if the view stood at its origin.
        if (baseLineView == view || view->isAncestorOf(baseLineView))
            reference.translate(0, origin.y() - view->y());
        const QRectF keyboard =
            platform::ui::KeyboardNotice::frameEndIn(keyboardNoti.userInfo, superview->window(), superview);
        const qreal gap = keyboard.top() - (reference.bottom() + 10);
        if (gap < 0)
            frame.translate(0, static_cast<int>(std::floor(gap)));
    }
    animate(view, frame, keyboardNoti);
}

void VQKeyboardAnimation::backAnimationView(QWidget* view, const platform::Notification& withNoti)
{
    platform::assertMainThread();
    if (!view)
        return;
    if (movedView_ == view)
        movedView_ = nullptr;
    animate(view, originRect_.toRect(), withNoti);
}

QRectF VQKeyboardAnimation::originRect() const
{
    platform::assertMainThread();
    return originRect_;
}

QPropertyAnimation* VQKeyboardAnimation::animation() const
{
    platform::assertMainThread();
    return animation_;
}

void VQKeyboardAnimation::animate(QWidget* view, const QRect& frame, const platform::Notification& notice)
{
    if (animation_)
        animation_->stop();
    const auto info = platform::ui::KeyboardNotice::fromUserInfo(notice.userInfo);
    auto* animation = new QPropertyAnimation(view, "geometry", view);
    animation->setDuration(std::max(0, static_cast<int>(std::lround(info.duration * 1000))));
    animation->setEasingCurve(platform::ui::KeyboardNotice::easingCurve(info.curve));
    animation->setEndValue(frame);
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
