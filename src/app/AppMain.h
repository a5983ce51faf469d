#pragma once

#include <QStringList>
#include <optional>
#include <memory>

namespace platform::ui {
class Window;
}

namespace app {

// The first window: titled "LedRix", the root navigation on an empty first
// screen, made key and visible, with the widget prompts installed. Needs a
// running QApplication.
std::unique_ptr<platform::ui::Window> setUpMainWindow();

// Milliseconds after which the window closes by itself, from
// "--quit-after-ms=N" (a smoke test starts the program with it); absent
// otherwise.
std::optional<int> quitAfterMs(const QStringList& arguments);

// The whole program: the application object, the first window and the event
// loop; returns when the last window has closed.
int run(int& argc, char** argv);

} // namespace app
