#pragma once

#include <functional>

class QThreadPool;

// Hands a task to another thread through Qt: a thread pool, or the application
// object's thread. Qt's own locks are not instrumented in a ThreadSanitizer
// build, so the task written on one thread and read on the other would look
// unordered; here the hand-over is announced to the sanitizer (nothing in
// other builds). The caller holds the application gate (ApplicationGate.h)
// where the pool or the application object may be going away.
namespace platform::handover {

void startOnPool(QThreadPool* pool, std::function<void()> task, int priority = 0);
// Runs the task on the application object's thread from its event loop, after
// the events posted before it. Needs the application object.
void postToMain(std::function<void()> task);

} // namespace platform::handover
