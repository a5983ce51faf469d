#pragma once

#include "core/database/VQObject.h"

#include <QString>
#include <QStringList>

#include <functional>

// The fixed launch steps and the services of the foreground and background.
// Main thread.
class VQAppControl : public VQObject {
public:
    // The launch steps, strictly in order: image cache limits; the move of
    // older database files; compatibility updates of old tables; the
    // interface language; pruning of old transfer records and card-terminal
    // amounts; the sync handler (which creates every table); the Bluetooth
    // scale check; the sounds; the Bluetooth printer scan; the last-member
    // holder; the card-terminal client; the application style sheet.
    static void initApp();
    // The names of the launch steps, in the order initApp() runs them.
    static QStringList launchSteps();
    // Images kept on disk for 7 days; 20 MiB of image cost in memory.
    static void imageLoadingSettings();
    // Entering the foreground: the push channel, the LAN server on a host
    // device, the notices.
    static void applicationDidBecomeActive();
    // Entering the background: the push channel, the LAN server (on every
    // device) and the LAN client stop.
    static void applicationWillResignActive();
    // Applies the style sheet "VQUIStyle" to the standard controls.
    static void initStyleSheet();

    static constexpr double ImageMaxCacheAge = 604800;
    static constexpr double ImageMaxMemoryCost = 20971520;

    // Tests: called with each step's name just before the step runs.
    static void setLaunchStepObserverForTesting(std::function<void(const QString&)> observer);
};
