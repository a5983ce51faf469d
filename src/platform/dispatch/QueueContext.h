#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <memory>

namespace platform::queuecontext {

// Each thread keeps a stack of the queues it runs blocks for: a worker pushes its
// queue around each block, and a sync call pushes the target queue while the block
// runs on the calling thread. The stack answers current()/isCurrent() and shows a
// sync that would wait on a queue the thread already holds.
class Scope {
public:
    Scope(const void* identity, std::weak_ptr<DispatchQueue> queue);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Whether the calling thread runs a block for the queue with this identity.
bool contains(const void* identity);
// The innermost queue of the calling thread; nullptr when there is none (or it is gone).
std::shared_ptr<DispatchQueue> innermost();
bool empty();

// Runs a block; an exception escaping it is logged and swallowed so that it
// cannot take down the worker.
void runGuarded(const Block& block, const QString& label);

} // namespace platform::queuecontext
