#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// A block of work.
using Block = std::function<void()>;

// Where work runs: the main queue (the Qt main thread), the global concurrent
// queues (Qt's thread pools) and named serial queues, each with one worker
// thread of its own.
//
// An exception escaping a block is logged and swallowed; it never ends a worker.
//
// At quit (DispatchShutdown) each queue deals with its pending work as it
// declared when made: a queue that finishes its work (the default: queues that
// write the database or files) runs what it holds, within a bounded wait; a queue
// that drops its work lets go of every block that has not started. The main and
// global queues drop theirs. After that no block starts on any queue.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    enum class Kind { Main, Concurrent, Serial };
    enum class Priority { Default, Low, High };
    enum class AtQuit { Finish, Drop };

    virtual ~DispatchQueue() = default;

    static std::shared_ptr<DispatchQueue> main();
    // Default and High share Qt's global thread pool (High goes first); Low has a
    // pool of its own whose threads run at low priority.
    static std::shared_ptr<DispatchQueue> global(Priority priority = Priority::Default);
    // A new serial queue with its own worker: one block at a time, in FIFO order.
    // When the last reference goes, the blocks already queued still run, then the
    // worker ends.
    static std::shared_ptr<DispatchQueue> serial(const QString& label, AtQuit atQuit = AtQuit::Finish);
    // A new concurrent queue with barrier support; its blocks run on Qt's global pool.
    static std::shared_ptr<DispatchQueue> concurrent(const QString& label, AtQuit atQuit = AtQuit::Finish);

    // The innermost queue the calling code runs on (a sync call counts as running on
    // its target); the main queue on the main thread outside any other queue;
    // nullptr on a thread no queue owns.
    static std::shared_ptr<DispatchQueue> current();
    static bool isMainThread();

    virtual QString label() const = 0;
    virtual Kind kind() const = 0;
    virtual AtQuit atQuit() const = 0;
    // After shutdown: nothing of this queue runs any more (its worker has ended and
    // no sync caller still runs one of its blocks). False before shutdown.
    virtual bool isStopped() const = 0;

    virtual void async(Block block) = 0;
    // Runs the block and waits for it; on serial, concurrent and global queues it
    // runs on the calling thread once the queue lets it. Waiting on a serial queue
    // from code that already runs on it (directly or through a chain of sync calls)
    // would deadlock: it aborts with a message naming the queue instead. On a
    // concurrent queue, a sync from one of its own blocks runs at once.
    // Once shutdown has begun, work the queue no longer takes is refused with a
    // logged warning: async drops the block, sync returns without running it.
    virtual void sync(const Block& block) = 0;
    // On a concurrent queue: waits for earlier blocks, runs alone, then lets
    // later blocks go (barrierSync from the queue's own block aborts, as it would
    // deadlock). On other queues it is a plain async / sync.
    virtual void barrierAsync(Block block) = 0;
    virtual void barrierSync(const Block& block) = 0;
    // Runs the block on this queue after the given delay, measured by Clock.
    void after(double seconds, Block block);
    void after(std::chrono::nanoseconds delay, Block block);

    // Whether the calling code runs on this queue, innermost or further out in a
    // chain of sync calls. The main queue answers whether this is the main thread.
    virtual bool isCurrent() const = 0;
};

// Shorthands for the helpers every subsystem uses.
void dispatchMain(Block block);
void dispatchGlobal(Block block);
void dispatchMainAfter(double seconds, Block block);
void dispatchGlobalAfter(double seconds, Block block);

} // namespace platform
