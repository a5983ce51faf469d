#include "platform/uikit/KeyboardAppearanceObserver.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardNotifications.h"

namespace platform::ui {

KeyboardAppearanceObserver::KeyboardAppearanceObserver(ShowHandler onShow, HideHandler onHide, QObject* parent)
    : QObject(parent)
    , onShow_(std::move(onShow))
    , onHide_(std::move(onHide))
{
    platform::assertMainThread();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.addObserver(
        QString::fromLatin1(KeyboardWillShowNotification), nullptr,
        [this](const Notification& notice) {
            ++showCount_;
            if (onShow_)
                onShow_(notice, showCount_);
        },
        this);
    center.addObserver(
        QString::fromLatin1(KeyboardWillHideNotification), nullptr,
        [this](const Notification& notice) {
            showCount_ = 0;
            if (onHide_)
                onHide_(notice);
        },
        this);
}

KeyboardAppearanceObserver::~KeyboardAppearanceObserver()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

int KeyboardAppearanceObserver::showCount() const
{
    platform::assertMainThread();
    return showCount_;
}

} // namespace platform::ui
