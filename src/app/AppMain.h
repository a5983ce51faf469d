#pragma once

#include <QStringList>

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
int run(int& argc, char** argv);

} // namespace app
