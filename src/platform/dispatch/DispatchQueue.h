#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// A block of work.
using Block = std::function<void()>;

// Stand-in for the dispatch queues the system relies on: the main queue (the Qt
// main thread), the global concurrent queue (Qt's global thread pool) and named
// serial queues, each with one worker thread of its own.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    enum class Kind { Main, Concurrent, Serial };
    enum class Priority { Default, Low, High };

    virtual ~DispatchQueue() = default;

    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(Priority priority = Priority::Default);
    // A new serial queue with its own worker; the worker ends when the last
    // reference goes and the blocks already queued have run.
    static std::shared_ptr<DispatchQueue> serial(const QString& label);
    // A new concurrent queue with barrier support.
    static std::shared_ptr<DispatchQueue> concurrent(const QString& label);

    // The queue the calling code runs on, or nullptr on a thread no queue owns.
    static std::shared_ptr<DispatchQueue> current();
    static bool isMainThread();

    virtual QString label() const = 0;
    virtual Kind kind() const = 0;

    virtual void async(Block block) = 0;
    // Runs the block and waits for it. Waiting on a serial queue from a block
    // that already runs on it (directly or through a chain of sync calls) would
    // deadlock: it aborts with a message instead.
    virtual void sync(const Block& block) = 0;
    // On a concurrent queue: waits for earlier blocks, runs alone, then lets
    // later blocks go. On a serial queue it is a plain async.
    virtual void barrierAsync(Block block) = 0;
    virtual void barrierSync(const Block& block) = 0;
    // Runs the block on this queue after the given delay, measured by Clock.
    void after(double seconds, Block block);
    void after(std::chrono::nanoseconds delay, Block block);

    // Whether the calling code runs on this queue.
    virtual bool isCurrent() const = 0;
};

// Shorthands for the helpers every subsystem uses.
void dispatchMain(Block block);
void dispatchGlobal(Block block);
void dispatchMainAfter(double seconds, Block block);
void dispatchGlobalAfter(double seconds, Block block);

} // namespace platform
