#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <QEasingCurve>
#include <QRectF>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace platform::ui {

// Notices about the on-screen keyboard (or the input view shown in its
// place), posted through NotificationCenter::defaultCenter() with no object.
// Their user info carries the keyboard's frames in the coordinates of the
// window it shows over, the animation's duration in seconds and its curve.
inline constexpr const char* KeyboardWillShowNotification = "KeyboardWillShowNotification";
inline constexpr const char* KeyboardDidShowNotification = "KeyboardDidShowNotification";
inline constexpr const char* KeyboardWillHideNotification = "KeyboardWillHideNotification";
inline constexpr const char* KeyboardDidHideNotification = "KeyboardDidHideNotification";

// User-info keys; observers look the values up by these exact names.
inline constexpr const char* KeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey"; // QRectF
inline constexpr const char* KeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";     // QRectF
inline constexpr const char* KeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey"; // double
inline constexpr const char* KeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";       // int

// Animation curves, with fixed numbers; the keyboard uses 7.
enum class AnimationCurve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3, Keyboard = 7 };

// Reading and writing those notices.
struct KeyboardNotice {
    QRectF frameBegin;
    QRectF frameEnd;
    double duration = 0.25;
    int curve = static_cast<int>(AnimationCurve::Keyboard);

    QVariantMap userInfo() const;
    // Absent values read as a zero rectangle, duration 0 and curve 0.
    static KeyboardNotice fromUserInfo(const QVariantMap& userInfo);

    // The easing that plays the curve; unknown curves ease in and out.
    static QEasingCurve easingCurve(int curve);
    // The end frame, given in the coordinates of `window`, converted into
    // `view`'s coordinates.
    static QRectF frameEndIn(const QVariantMap& userInfo, const QWidget* window, const QWidget* view);

    // Posts the notice (tests post them to act as a keyboard).
    void post(const char* name) const;
};

} // namespace platform::ui
