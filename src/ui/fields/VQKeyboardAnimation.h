#pragma once

#include "core/database/VQObject.h"
#include "platform/foundation/NotificationCenter.h"

#include <QPointer>
#include <QRectF>

class QPropertyAnimation;
class QWidget;

// Moves a view up so that a reference view stays 10 points above the
// keyboard while it shows, and back afterwards. The keyboard notice carries
// the keyboard's end frame in the coordinates of the view's window, and the
// animation's duration and curve (KeyboardNotifications.h).
//
// A move and a move back form a pair for one view. The frame to go back to is
// taken by the first move of a pair: another show notice before the hide
// places the view from that frame again instead of moving it further, so one
// move back always returns the view to where it stood. Main thread only.
class VQKeyboardAnimation : public VQObject {
public:
    VQKeyboardAnimation();
    ~VQKeyboardAnimation() override;

    // Remembers the view's frame and moves the view up just enough for the
    // reference view's bottom to stand 10 points above the keyboard; a view
    // already clear of the keyboard stays put (the animation still runs).
    void animationView(QWidget* view, QWidget* baseLineView, const platform::Notification& keyboardNoti);
    // Animates the view back to originRect.
    void backAnimationView(QWidget* view, const platform::Notification& withNoti);

    // The frame the view had before it moved.
    QRectF originRect() const;
    // The animation started last, while it runs; null otherwise.
    QPropertyAnimation* animation() const;

private:
    void animate(QWidget* view, const QRect& frame, const platform::Notification& notice);

    QRectF originRect_;
    QPointer<QWidget> movedView_;
    QPointer<QPropertyAnimation> animation_;
};
