#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <QObject>

#include <functional>

namespace platform::ui {

// Keyboard avoidance for one view: reports each keyboard (or input view)
// show notice with its number since the keyboard last hid (1 for the first;
// later ones mean the keyboard changed its frame while shown) and each hide
// notice. Listens to the Will notices of KeyboardNotifications.h on the
// default centre while it lives. Main thread only.
class KeyboardAppearanceObserver : public QObject {
    Q_OBJECT
public:
    using ShowHandler = std::function<void(const Notification& notice, int showCount)>;
    using HideHandler = std::function<void(const Notification& notice)>;

    KeyboardAppearanceObserver(ShowHandler onShow, HideHandler onHide, QObject* parent = nullptr);
    ~KeyboardAppearanceObserver() override;

    // Show notices since the last hide.
    int showCount() const;

private:
    ShowHandler onShow_;
    HideHandler onHide_;
    int showCount_ = 0;
};

} // namespace platform::ui
