#pragma once

#include <functional>

namespace testsupport {

// Runs the main event loop until the condition holds or the time-out passes;
// answers whether it held. Tests wait with this, never with sleeps.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the main event loop for pending events only (no waiting).
void processEvents();

} // namespace testsupport
