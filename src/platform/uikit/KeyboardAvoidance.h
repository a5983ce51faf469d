#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "platform/foundation/NotificationCenter.h"

class QPropertyAnimation;
class QWidget;

namespace platform::ui {

// Keeps the text input that edits inside a view above the keyboard.
//
// On each KeyboardWillShowNotification, when the field being edited (the
// current first responder, else the focus widget) lies inside the view, or a
// reference view was set, the view moves up just enough for that widget's
// bottom to stand `margin` points above the keyboard's top; on
// KeyboardWillHideNotification it moves back. Moves follow the notice's
// duration and curve. The position to go back to is taken once, when the view
// first moves: further show notices (another field, a taller keyboard) place
// the view from there, and one hide notice brings it back, so the view moves
// at most once each way per keyboard. The view needs a parent (a window
// cannot be moved). Main thread only.
class KeyboardAvoidance : public QObject {
    Q_OBJECT
public:
    // Owned by the view.
    explicit KeyboardAvoidance(QWidget* view, qreal margin = 10);
    ~KeyboardAvoidance() override;

    // Keeps `field` (or the input inside it) visible while it is edited, by
    // moving the content it sits in: the window's child that holds it, found
    // each time the keyboard shows, since a form row is made before it has a
    // screen and may be reused on another. Rows of one screen share the
    // screen's starting position, so one hide brings it back whichever row
    // moved it last. Owned by the field.
    static KeyboardAvoidance* keepingVisible(QWidget* field, qreal margin = 10);

    QWidget* view() const;
    // A widget to keep visible instead of the editing field; null for the field.
    void setReferenceView(QWidget* reference);
    qreal margin() const;

    bool isMoved() const;
    // Where the view stood before it moved (meaningful while moved).
    QPoint originPosition() const;

Q_SIGNALS:
    // The view started moving up (or further), and started moving back.
    void moved();
    void movedBack();

private:
    KeyboardAvoidance(QWidget* field, qreal margin, bool followsField);
    void observeKeyboard();
    void keyboardWillShow(const Notification& notice);
    void keyboardWillHide(const Notification& notice);
    void moveTo(const QPoint& position, double duration, int curve);

    QPointer<QWidget> view_;
    QPointer<QWidget> reference_;
    qreal margin_ = 10;
    bool followsField_ = false;
    bool moved_ = false;
    QPoint origin_;
    QPointer<QPropertyAnimation> animation_;
};

} // namespace platform::ui
