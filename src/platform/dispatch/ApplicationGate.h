#pragma once

#include <functional>

namespace platform::applicationgate {

// Work handed to Qt's global thread pool or posted to the application object
// passes through here: Qt deletes that pool with the application object, while
// pool tasks, workers and the delay scheduler may still be handing blocks over.
// `handOver` runs (under a lock) only while the application object exists and
// has not begun to go away; answers whether it ran. Once the application object
// goes, the gate stays shut for the rest of the process.
bool pass(const std::function<void()>& handOver);

} // namespace platform::applicationgate
