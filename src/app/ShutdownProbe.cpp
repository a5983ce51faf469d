#include "app/ShutdownProbe.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/dispatch/DispatchSourceTimer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

namespace shutdownprobe_detail {

using platform::DispatchShutdown;

void say(std::FILE* stream, const char* line)
{
    std::fputs(line, stream);
    std::fflush(stream);
}

// For blocks that must be dropped once shutdown begins.
void mustNotRunAtQuit()
{
    if (DispatchShutdown::phase() != DispatchShutdown::Phase::Running)
        say(stderr, "ledrix: a block ran after shutdown\n");
}

// For blocks that may still be drained, but never start once shutdown has ended.
void mustNotRunAfterShutdown()
{
    if (DispatchShutdown::phase() == DispatchShutdown::Phase::Ended)
        say(stderr, "ledrix: a block ran after shutdown\n");
}

} // namespace shutdownprobe_detail

namespace app {

using namespace std::chrono_literals;
using platform::DispatchQueue;

struct ShutdownProbe::Load {
    static constexpr int kFinishing = 3;
    std::shared_ptr<DispatchQueue> finishing =
        DispatchQueue::serial(QStringLiteral("probe.finishing"), DispatchQueue::AtQuit::Finish);
    std::shared_ptr<DispatchQueue> dropping =
        DispatchQueue::serial(QStringLiteral("probe.dropping"), DispatchQueue::AtQuit::Drop);
    std::vector<std::shared_ptr<platform::DispatchSourceTimer>> timers;
    std::shared_ptr<std::atomic<int>> finished = std::make_shared<std::atomic<int>>(0);
};

ShutdownProbe::ShutdownProbe(const QStringList& arguments)
{
    const QString writePrefix = QStringLiteral("--write-at-quit=");
    for (const QString& argument : arguments) {
        if (argument.startsWith(writePrefix))
            writeAtQuit_ = argument.mid(writePrefix.size());
        else if (argument == QStringLiteral("--busy-at-quit"))
            busyAtQuit_ = true;
    }
}

ShutdownProbe::~ShutdownProbe() = default;

bool ShutdownProbe::active() const
{
    return !writeAtQuit_.isNull() || busyAtQuit_;
}

void ShutdownProbe::loadQueues()
{
    if (!writeAtQuit_.isNull()) {
        // The write waits on the database queue behind the hold.
        auto holder = DispatchQueue::serial(QStringLiteral("probe.holder"));
        auto writer = DispatchQueue::serial(QStringLiteral("probe.writer"));
        auto held = std::make_shared<std::promise<void>>();
        std::future<void> holding = held->get_future();
        holder->async([held] {
            VQDatabase::inDatabase([&held](DBConnection&) {
                held->set_value();
                std::this_thread::sleep_for(300ms);
            });
        });
        holding.wait();
        writer->async([value = writeAtQuit_] {
            const bool committed = VQDatabase::inTransaction([&value](DBConnection& db, bool& rollback) {
                rollback = !db.executeUpdate(QStringLiteral("create table if not exists `quit_probe`(`value` text)"))
                    || !db.executeUpdate(QStringLiteral("insert into `quit_probe`(`value`) values(?)"), value);
            });
            if (!committed)
                shutdownprobe_detail::say(stderr, "ledrix: the write at quit was not committed\n");
        });
    }
    if (!busyAtQuit_)
        return;

    load_ = std::make_unique<Load>();
    Load& load = *load_;
    // Busy when quit begins; the blocks behind it, each holding memory, are dropped.
    // It waits for quit to begin: on a loaded machine the window may take longer to
    // close than any fixed sleep, and a block taken from the queue just before quit
    // legitimately runs.
    load.dropping->async([] {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (platform::DispatchShutdown::phase() == platform::DispatchShutdown::Phase::Running
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(100ms);
    });
    for (int i = 0; i < 100; ++i) {
        load.dropping->async([buffer = std::make_shared<std::vector<char>>(64 * 1024)] {
            shutdownprobe_detail::mustNotRunAtQuit();
        });
    }
    // Every one of these runs.
    for (int i = 0; i < Load::kFinishing; ++i) {
        load.finishing->async([finished = load.finished] {
            std::this_thread::sleep_for(50ms);
            ++*finished;
        });
    }
    // The main thread is busy quitting: this is turned away instead of waiting forever.
    load.finishing->async([] { DispatchQueue::main()->sync(shutdownprobe_detail::mustNotRunAtQuit); });
    for (int i = 0; i < 8; ++i)
        platform::dispatchGlobal([] { std::this_thread::sleep_for(20ms); });

    const std::shared_ptr<DispatchQueue> queues[] = {DispatchQueue::main(), DispatchQueue::global(), load.finishing,
                                                    load.dropping};
    for (const auto& queue : queues) {
        // Due while the queues drain, and long after.
        queue->after(0.1, shutdownprobe_detail::mustNotRunAtQuit);
        queue->after(60.0, shutdownprobe_detail::mustNotRunAtQuit);
    }
    for (const auto& queue : {DispatchQueue::main(), load.finishing, load.dropping}) {
        auto timer = platform::DispatchSourceTimer::create(queue);
        timer->setTimer(0ns, 10ms, 0ns);
        timer->setEventHandler(shutdownprobe_detail::mustNotRunAfterShutdown);
        timer->resume();
        load.timers.push_back(timer);
    }
}

void ShutdownProbe::report()
{
    if (!active())
        return;
    if (load_ && load_->finished->load() != Load::kFinishing)
        shutdownprobe_detail::say(stdout, "ledrix: a block to finish was dropped\n");
    shutdownprobe_detail::say(stdout, platform::DispatchShutdown::endedCleanly() ? "ledrix: shutdown clean\n"
                                                                                 : "ledrix: shutdown left work running\n");
    load_.reset();
}

} // namespace app
