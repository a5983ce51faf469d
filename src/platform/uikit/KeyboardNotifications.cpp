#include "platform/uikit/KeyboardNotifications.h"

#include <QWidget>

namespace platform::ui {

QVariantMap KeyboardNotice::userInfo() const
{
    return {
        {QString::fromLatin1(KeyboardFrameBeginUserInfoKey), frameBegin},
        {QString::fromLatin1(KeyboardFrameEndUserInfoKey), frameEnd},
        {QString::fromLatin1(KeyboardAnimationDurationUserInfoKey), duration},
        {QString::fromLatin1(KeyboardAnimationCurveUserInfoKey), curve},
    };
}

KeyboardNotice KeyboardNotice::fromUserInfo(const QVariantMap& userInfo)
{
    KeyboardNotice notice;
    notice.frameBegin = userInfo.value(QString::fromLatin1(KeyboardFrameBeginUserInfoKey)).toRectF();
    notice.frameEnd = userInfo.value(QString::fromLatin1(KeyboardFrameEndUserInfoKey)).toRectF();
    notice.duration = userInfo.value(QString::fromLatin1(KeyboardAnimationDurationUserInfoKey)).toDouble();
    notice.curve = userInfo.value(QString::fromLatin1(KeyboardAnimationCurveUserInfoKey)).toInt();
    return notice;
}

QEasingCurve KeyboardNotice::easingCurve(int curve)
{
    switch (static_cast<AnimationCurve>(curve)) {
    case AnimationCurve::EaseIn:
        return QEasingCurve(QEasingCurve::InQuad);
    case AnimationCurve::EaseOut:
        return QEasingCurve(QEasingCurve::OutQuad);
    case AnimationCurve::Linear:
        return QEasingCurve(QEasingCurve::Linear);
    case AnimationCurve::Keyboard:
        return QEasingCurve(QEasingCurve::OutCubic);
    case AnimationCurve::EaseInOut:
        break;
    }
    return QEasingCurve(QEasingCurve::InOutQuad);
}

QRectF KeyboardNotice::frameEndIn(const QVariantMap& userInfo, const QWidget* window, const QWidget* view)
{
    const QRectF frame = fromUserInfo(userInfo).frameEnd;
    if (!view)
        return frame;
    if (!window)
        window = view->window();
    if (window == view || window->isAncestorOf(view))
        return frame.translated(view->mapFrom(window, QPoint(0, 0)));
    return frame.translated(view->mapFromGlobal(window->mapToGlobal(QPoint(0, 0))));
}

void KeyboardNotice::post(const char* name) const
{
    NotificationCenter::defaultCenter().post(QString::fromLatin1(name), nullptr, userInfo());
}

} // namespace platform::ui
