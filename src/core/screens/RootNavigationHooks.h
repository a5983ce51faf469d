#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the root navigation needs of the order, sound and message subsystems,
// installed by them at start (installRootNavigationReminders in push/screens)
// so that the application shell does not reach up into them. Without an
// installation nothing sounds, no order waits and no reminder is shown.
struct RootNavigationHooks {
    // Plays the "message in" sound.
    std::function<void()> playMessageSound;
    // Whether an online order waits for its delivery.
    std::function<bool()> hasUndeliveredOrder;
    // A reminder panel showing `detail`, calling `confirm` or `cancel` on its
    // buttons; not yet shown and without a parent.
    std::function<QWidget*(const QString& detail, std::function<void()> confirm, std::function<void()> cancel)>
        makeReminder;

    static void install(RootNavigationHooks hooks);
    static RootNavigationHooks current();
};
