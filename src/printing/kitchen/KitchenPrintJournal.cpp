#include "printing/kitchen/KitchenPrintJournal.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace kitchenprintjournal {

namespace {

struct Journal {
    std::mutex mutex;
    std::condition_variable changed;
    QList<Entry> entries;
};

Journal& journal()
{
    static Journal shared;
    return shared;
}

} // namespace

void record(Entry entry)
{
    Journal& j = journal();
    {
        std::lock_guard lock(j.mutex);
        j.entries.append(std::move(entry));
    }
    j.changed.notify_all();
}

QList<Entry> entries()
{
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    return j.entries;
}

bool waitForEntries(qsizetype count, std::chrono::milliseconds timeout)
{
    Journal& j = journal();
    std::unique_lock lock(j.mutex);
    return j.changed.wait_for(lock, timeout, [&] { return j.entries.size() >= count; });
}

void clear()
{
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    j.entries.clear();
}

} // namespace kitchenprintjournal
