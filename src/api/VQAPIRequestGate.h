#pragma once

#include <deque>
#include <functional>
#include <mutex>

// Lets one request at a time through, in the order they arrived. A waiting
// request holds no thread: it is a block in a queue, started on the global
// concurrent queue when the one ahead of it leaves.
class VQAPIRequestGate {
public:
    // Leaves the gate; only the first call counts.
    using Leave = std::function<void()>;
    using Admitted = std::function<void(Leave leave)>;

    // Queues the block; it runs once every earlier block has left. It must
    // make sure `leave` is called exactly once, whatever happens.
    void enter(Admitted admitted);

    bool isBusy() const;
    int waitingCount() const;

private:
    void admit(Admitted admitted);
    void left();

    mutable std::mutex mutex_;
    bool busy_ = false;
    std::deque<Admitted> waiting_;
};
