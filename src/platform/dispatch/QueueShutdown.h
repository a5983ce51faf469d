#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchShutdown.h"

#include <QLoggingCategory>
#include <chrono>
#include <cstdint>
#include <memory>

// What the queue implementations share with DispatchShutdown: counting the work
// that shutdown waits for, admitting or refusing new work, and the list of
// queues to drain, stop and join.
Q_DECLARE_LOGGING_CATEGORY(lcDispatch)

namespace platform::queueshutdown {

enum class Submission { Async, Sync };

// Admits a block for a queue and counts it as outstanding work; the caller
// calls finished() once when the block has run or has been dropped. Refused
// (logged, not counted) once shutdown has begun, unless the calling thread runs
// counted work itself and the block is a sync or goes to a queue that finishes
// its work.
bool admit(const QString& label, DispatchQueue::AtQuit atQuit, Submission how);
void finished(int count = 1);
// Logs a block turned away after it was admitted (the queue stopped meanwhile).
void refused(const QString& label, Submission how);

// For work shutdown does not wait for (the main queue, delays): whether the queues
// still run; logs the refusal when not.
bool admitUncounted(const QString& label, const char* what);
bool isRunning();
// Whether a block of a queue with this declaration may start now: any while the
// queues run, only those of queues that finish their work while they drain.
bool mayStart(DispatchQueue::AtQuit atQuit);
bool hasEnded();
// Changes at every test restart: work handed over before one must not run after it.
std::uint64_t generation();
// For a pool task about to start: counts it and answers true while the queues run
// in this generation; otherwise the task is dropped (nothing counted).
bool beginTask(std::uint64_t generation);

// Marks the calling thread as running counted work while it lives.
class CountedScope {
public:
    CountedScope();
    ~CountedScope();
    CountedScope(const CountedScope&) = delete;
    CountedScope& operator=(const CountedScope&) = delete;
};

// A queue as shutdown sees it.
class Participant {
public:
    virtual ~Participant() = default;
    virtual QString name() const = 0;
    // Draining begins: a queue that drops its work lets go of blocks not started.
    virtual void drain() = 0;
    // The end: blocks not started are dropped, waiting sync callers are turned
    // away and the worker is told to end after its current block.
    virtual void stop() = 0;
    // Joins the worker once it has ended, waiting until the deadline; false (and
    // logged) when it is still busy then: it is left to end by itself.
    virtual bool join(std::chrono::steady_clock::time_point deadline) = 0;
    // Tests: takes work again.
    virtual void restart() = 0;
    // Whether a block of the queue runs now.
    virtual bool isBusy() const = 0;
    // Whether the list may forget it: its queue is gone and nothing of it runs
    // (a finished worker is joined first).
    virtual bool reap() = 0;
};

// Puts a new queue on the list (and forgets those reap() lets go); answers the
// phase it joins in: Draining or Ended mean the queue starts drained or stopped.
DispatchShutdown::Phase enroll(const std::shared_ptr<Participant>& participant);

} // namespace platform::queueshutdown
