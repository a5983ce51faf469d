#include "core/ServiceCallLog.h"

#include <mutex>

namespace core {

namespace servicecalllog_detail {

struct Log {
    std::mutex mutex;
    QStringList calls;
};

Log& log()
{
    static Log instance;
    return instance;
}

} // namespace servicecalllog_detail

void ServiceCallLog::record(const QString& call)
{
    auto& log = servicecalllog_detail::log();
    std::lock_guard lock(log.mutex);
    log.calls.append(call);
    if (log.calls.size() > Capacity)
        log.calls.removeFirst();
}

QStringList ServiceCallLog::calls()
{
    auto& log = servicecalllog_detail::log();
    std::lock_guard lock(log.mutex);
    return log.calls;
}

void ServiceCallLog::clear()
{
    auto& log = servicecalllog_detail::log();
    std::lock_guard lock(log.mutex);
    log.calls.clear();
}

} // namespace core
