#pragma once

#include <chrono>

namespace platform {

// The orderly end of every dispatch queue at quit, so that a write queued just
// before the person closes the till still reaches the disk and nothing runs
// against a closed database afterwards.
//
// shutdown(), on the main thread, once:
//  1. From now on new work is refused with a logged warning. The exception is
//     work that blocks already running hand on (a sync, or an async onto a queue
//     that finishes its work): a queued write can still go through the database.
//  2. Delayed blocks and timer firings not yet due are dropped; queues that drop
//     their work (DispatchQueue::AtQuit::Drop, the main and global queues) let go
//     of every block that has not started.
//  3. The rest is waited for, up to `bound` (the wait is logged when exceeded).
//  4. Every worker thread is told to end and joined; a worker still busy after the
//     bound is left to finish its block alone (logged), and starts nothing more.
// Afterwards no block starts on any queue, and the owner of each resource (the
// database) closes it.
class DispatchShutdown {
public:
    enum class Phase { Running, Draining, Ended };

    static constexpr std::chrono::milliseconds kDefaultBound{5000};

    // True when all work finished and every worker was joined within the bound.
    // A second call returns the first call's answer and does nothing.
    static bool shutdown(std::chrono::milliseconds bound = kDefaultBound);
    static Phase phase();
    // Whether shutdown has run and left nothing running.
    static bool endedCleanly();

    // Tests: the queues take work again, as a restarted process would (each test
    // is a new "process"). Work refused or dropped stays dropped.
    static void restartForTesting();
    // Tests: waits up to `bound`, running the calling thread's events, until no
    // admitted block is queued or running, so that a test's late writes land
    // before its home folder goes away. True when idle was reached.
    static bool waitUntilIdleForTesting(std::chrono::milliseconds bound);
};

} // namespace platform
