#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <memory>
#include <source_location>

namespace platform {

// Cheap checks at the entry of operations that must run on the main thread or on
// one queue: in debug and sanitizer builds a call from the wrong place stops the
// process with a message naming the operation; release builds (NDEBUG) compile
// them out. Without an application object there is no main thread to compare
// with and assertMainThread() stays silent.
#ifdef NDEBUG
inline void assertMainThread(std::source_location = std::source_location::current()) {}
inline void assertOnQueue(const DispatchQueue&, std::source_location = std::source_location::current()) {}
inline void assertOnQueue(const std::shared_ptr<DispatchQueue>&,
                          std::source_location = std::source_location::current())
{
}
#else
void assertMainThread(std::source_location where = std::source_location::current());
void assertOnQueue(const DispatchQueue& queue, std::source_location where = std::source_location::current());
void assertOnQueue(const std::shared_ptr<DispatchQueue>& queue,
                   std::source_location where = std::source_location::current());
#endif

} // namespace platform
