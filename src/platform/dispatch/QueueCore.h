#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/QueueShutdown.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace platform::queueshutdown {

// A sync caller waiting for its turn in a queue's order.
struct Ticket {
    bool granted = false;
    bool refused = false; // the queue stopped first: the block does not run
};

// What the serial and the concurrent queue share at quit: the blocks not
// started yet, the flags that shutdown moves forward, and how new work is
// refused, waiting work dropped and waiting sync callers turned away. Each
// queue adds how its blocks run (a worker of its own, or the global pool) and,
// with a worker, how it is joined. `Entry` has a `block` and a `ticket` (null
// for a block handed over to run later).
template <typename Entry>
struct QueueCore : Participant {
    QString label;
    DispatchQueue::AtQuit atQuit = DispatchQueue::AtQuit::Finish;
    std::weak_ptr<DispatchQueue> owner;
    mutable std::mutex mutex;
    std::condition_variable turnGranted; // sync callers wait here
    std::deque<Entry> entries;
    bool draining = false; // shutdown has begun
    bool stopping = false; // shutdown has ended: nothing more starts

    QString name() const override { return label; }
    // Who the queue is to the calling thread's stack of queues (QueueContext).
    const void* identity() const { return this; }

    void drain() override
    {
        std::deque<Entry> dropped;
        {
            std::lock_guard lock(mutex);
            draining = true;
            // Sync callers stay: they are running work that waits for its answer.
            if (atQuit == DispatchQueue::AtQuit::Drop)
                dropped = takePending(false);
        }
        dropAll(dropped);
    }

    void stop() override
    {
        std::deque<Entry> dropped;
        {
            std::lock_guard lock(mutex);
            draining = true;
            stopping = true;
            dropped = takePending(true);
        }
        stopped();
        dropAll(dropped);
    }

    // Under mutex, once enrolled: shutdown may already have reached the new
    // queue; its flags only go forward.
    void enrolledIn(DispatchShutdown::Phase phase)
    {
        draining = draining || phase != DispatchShutdown::Phase::Running;
        stopping = stopping || phase == DispatchShutdown::Phase::Ended;
    }

    // Under mutex, on restart: takes work again; what waited from before is
    // handed back, to be dropped outside the locks.
    std::deque<Entry> resume()
    {
        draining = false;
        stopping = false;
        return takePending(true);
    }

    // Under mutex: takes the blocks not let go yet; with `tickets`, also turns
    // the waiting sync callers away.
    std::deque<Entry> takePending(bool tickets)
    {
        std::deque<Entry> taken;
        std::deque<Entry> kept;
        bool turnedAway = false;
        for (auto& entry : entries) {
            if (!entry.ticket) {
                taken.push_back(std::move(entry));
            } else if (tickets) {
                entry.ticket->refused = true;
                turnedAway = true;
            } else {
                kept.push_back(std::move(entry));
            }
        }
        entries.swap(kept);
        if (turnedAway)
            turnGranted.notify_all();
        return taken;
    }

    // Outside the locks: the captures of dropped blocks may queue more work.
    static void dropAll(std::deque<Entry>& dropped)
    {
        const int count = static_cast<int>(dropped.size());
        dropped.clear();
        queueshutdown::finished(count);
    }

    // Under mutex: waits for the ticket's turn; false when the queue stopped first.
    bool awaitTurn(std::unique_lock<std::mutex>& lock, const Ticket& ticket)
    {
        turnGranted.wait(lock, [&ticket] { return ticket.granted || ticket.refused; });
        return !ticket.refused;
    }

    // A block admitted by admit() that does not run after all.
    void turnAway(Submission how) const
    {
        queueshutdown::finished();
        queueshutdown::refused(label, how);
    }

    // Runs a block as this queue's, counted as work that shutdown waits for.
    void runCounted(const Block& block, std::weak_ptr<DispatchQueue> queue)
    {
        CountedScope counted;
        queuecontext::Scope scope(identity(), std::move(queue));
        queuecontext::runGuarded(block, label);
    }

protected:
    // After stop() let go of the mutex: wakes whatever waits for work.
    virtual void stopped() {}
};

} // namespace platform::queueshutdown
