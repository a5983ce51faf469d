#include "platform/dispatch/DispatchShutdown.h"

#include "platform/dispatch/DelayScheduler.h"
#include "platform/dispatch/QueueShutdown.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

Q_LOGGING_CATEGORY(lcDispatch, "ledrix.platform.dispatch")

namespace platform {

namespace dispatchshutdown_detail {

using Phase = DispatchShutdown::Phase;

struct State {
    std::atomic<Phase> phase{Phase::Running};
    std::atomic<std::uint64_t> generation{1};
    // Admitted blocks not yet run or dropped, plus pool tasks running.
    std::atomic<long> outstanding{0};
    // Guards the list and phase changes; `idle` is signalled on it when the
    // outstanding work reaches zero while shutdown waits.
    std::mutex mutex;
    std::condition_variable idle;
    std::vector<std::shared_ptr<queueshutdown::Participant>> participants;
    bool endedCleanly = false;
};

State& state()
{
    static State* s = new State; // never destroyed: workers may report in up to exit
    return *s;
}

thread_local int countedDepth = 0;

std::vector<std::shared_ptr<queueshutdown::Participant>> snapshot(State& s)
{
    return s.participants;
}

// Under the state's mutex.
void forget(State& s, const std::vector<std::shared_ptr<queueshutdown::Participant>>& gone)
{
    if (gone.empty())
        return;
    std::erase_if(s.participants, [&gone](const std::shared_ptr<queueshutdown::Participant>& p) {
        return std::find(gone.begin(), gone.end(), p) != gone.end();
    });
}

} // namespace dispatchshutdown_detail

namespace queueshutdown {

using dispatchshutdown_detail::Phase;
using dispatchshutdown_detail::state;

bool admit(const QString& label, DispatchQueue::AtQuit atQuit, Submission how)
{
    auto& s = state();
    // Counted before the phase is read: shutdown sets the phase before it reads
    // the count, so either it waits for this block or this block sees the phase.
    s.outstanding.fetch_add(1);
    const Phase phase = s.phase.load();
    if (phase == Phase::Running)
        return true;
    if (phase == Phase::Draining && dispatchshutdown_detail::countedDepth > 0
        && (how == Submission::Sync || atQuit == DispatchQueue::AtQuit::Finish))
        return true;
    finished();
    refused(label, how);
    return false;
}

void finished(int count)
{
    auto& s = state();
    if (count <= 0)
        return;
    if (s.outstanding.fetch_sub(count) == count && s.phase.load() != Phase::Running) {
        // Taken so that the waiter is either before its check or inside its wait.
        std::lock_guard lock(s.mutex);
        s.idle.notify_all();
    }
}

void refused(const QString& label, Submission how)
{
    qCWarning(lcDispatch, "DispatchQueue \"%s\": %s refused, the queues are shutting down", qPrintable(label),
              how == Submission::Sync ? "a sync block" : "a block");
}

bool admitUncounted(const QString& label, const char* what)
{
    if (isRunning())
        return true;
    qCWarning(lcDispatch, "DispatchQueue \"%s\": %s refused, the queues are shutting down", qPrintable(label), what);
    return false;
}

bool isRunning()
{
    return state().phase.load() == Phase::Running;
}

bool mayStart(DispatchQueue::AtQuit atQuit)
{
    const Phase phase = state().phase.load();
    return phase == Phase::Running || (phase == Phase::Draining && atQuit == DispatchQueue::AtQuit::Finish);
}

bool hasEnded()
{
    return state().phase.load() == Phase::Ended;
}

std::uint64_t generation()
{
    return state().generation.load();
}

bool beginTask(std::uint64_t generation)
{
    auto& s = state();
    s.outstanding.fetch_add(1);
    if (s.phase.load() == Phase::Running && s.generation.load() == generation)
        return true;
    finished();
    return false;
}

CountedScope::CountedScope()
{
    ++dispatchshutdown_detail::countedDepth;
}

CountedScope::~CountedScope()
{
    --dispatchshutdown_detail::countedDepth;
}

DispatchShutdown::Phase enroll(const std::shared_ptr<Participant>& participant)
{
    auto& s = state();
    std::vector<std::shared_ptr<Participant>> candidates;
    {
        std::lock_guard lock(s.mutex);
        candidates = s.participants;
    }
    // Joining finished workers happens outside the lock.
    std::vector<std::shared_ptr<Participant>> gone;
    for (auto& candidate : candidates) {
        if (candidate->reap())
            gone.push_back(candidate);
    }
    std::lock_guard lock(s.mutex);
    dispatchshutdown_detail::forget(s, gone);
    s.participants.push_back(participant);
    return s.phase.load();
}

} // namespace queueshutdown

bool DispatchShutdown::shutdown(std::chrono::milliseconds bound)
{
    assertMainThread();
    using std::chrono::steady_clock;
    auto& s = dispatchshutdown_detail::state();
    // Real time, not Clock: a test's stopped clock must not stretch the wait.
    const steady_clock::time_point deadline = steady_clock::now() + bound;
    std::vector<std::shared_ptr<queueshutdown::Participant>> participants;
    {
        std::lock_guard lock(s.mutex);
        if (s.phase.load() != Phase::Running)
            return s.endedCleanly;
        s.phase.store(Phase::Draining);
        participants = dispatchshutdown_detail::snapshot(s);
    }
    DelayScheduler::instance().stop();
    for (auto& participant : participants)
        participant->drain();

    bool drained = false;
    {
        std::unique_lock lock(s.mutex);
        drained = s.idle.wait_until(lock, deadline, [&s] { return s.outstanding.load() <= 0; });
        s.phase.store(Phase::Ended);
        participants = dispatchshutdown_detail::snapshot(s);
    }
    if (!drained) {
        QStringList busy;
        for (auto& participant : participants) {
            if (participant->isBusy())
                busy << participant->name();
        }
        qCWarning(lcDispatch, "shutdown: work still running after %lld ms (%s); the rest is dropped",
                  static_cast<long long>(bound.count()), qPrintable(busy.join(QStringLiteral(", "))));
    }
    for (auto& participant : participants)
        participant->stop();
    // Idle workers end at once; a short grace covers the thread switch.
    const steady_clock::time_point joinDeadline =
        std::max(deadline, steady_clock::now() + std::chrono::milliseconds(250));
    bool joined = true;
    for (auto& participant : participants) {
        if (!participant->join(joinDeadline))
            joined = false;
    }
    std::vector<std::shared_ptr<queueshutdown::Participant>> gone;
    for (auto& participant : participants) {
        if (participant->reap())
            gone.push_back(participant);
    }
    std::lock_guard lock(s.mutex);
    dispatchshutdown_detail::forget(s, gone);
    s.endedCleanly = drained && joined;
    return s.endedCleanly;
}

DispatchShutdown::Phase DispatchShutdown::phase()
{
    return dispatchshutdown_detail::state().phase.load();
}

bool DispatchShutdown::endedCleanly()
{
    auto& s = dispatchshutdown_detail::state();
    std::lock_guard lock(s.mutex);
    return s.phase.load() == Phase::Ended && s.endedCleanly;
}

void DispatchShutdown::restartForTesting()
{
    auto& s = dispatchshutdown_detail::state();
    std::vector<std::shared_ptr<queueshutdown::Participant>> participants;
    {
        std::lock_guard lock(s.mutex);
        if (s.phase.load() == Phase::Running)
            return;
        s.generation.fetch_add(1);
        s.phase.store(Phase::Running);
        s.endedCleanly = false;
        participants = dispatchshutdown_detail::snapshot(s);
    }
    DelayScheduler::instance().restart();
    for (auto& participant : participants)
        participant->restart();
}

bool DispatchShutdown::waitUntilIdleForTesting(std::chrono::milliseconds bound)
{
    auto& s = dispatchshutdown_detail::state();
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Polled: the idle signal is only raised while shutdown waits, and a block
    // may be waiting on this thread's events to finish.
    while (s.outstanding.load() > 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
    return true;
}

} // namespace platform
