#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace app {

// Milliseconds after which the window closes by itself, from
// "--quit-after-ms=N" (a smoke test starts the program with it); absent
// otherwise.
std::optional<int> quitAfterMs(const QStringList& arguments);

// "--launch-probe": once the login screen has been drawn for the first time
// the program prints "ledrix: login screen shown" on its standard output and
// quits (the launch benchmark times it).
bool launchProbe(const QStringList& arguments);

// The whole program: the application object with its delegate, the launch and
// the event loop; returns when the last window has closed and the queues have
// shut down (see VQAppDelegate::willTerminate). The hidden test switches of
// ShutdownProbe work together with --quit-after-ms.
// beforeApplication runs before the application object is made (settings
// that must precede it), afterApplication right after it (forms installed by
// the program, such as its web page).
struct Options {
    std::function<void()> beforeApplication;
    std::function<void()> afterApplication;
};
int run(int& argc, char** argv, const Options& options = {});

} // namespace app
