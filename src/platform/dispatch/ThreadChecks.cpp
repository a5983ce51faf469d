#include "platform/dispatch/ThreadChecks.h"

#ifndef NDEBUG

#include <QCoreApplication>
#include <QtGlobal>

namespace platform {

void assertMainThread(std::source_location where)
{
    if (!QCoreApplication::instance() || DispatchQueue::isMainThread())
        return;
    qFatal("%s must run on the main thread (called at %s:%u)", where.function_name(), where.file_name(),
           static_cast<unsigned>(where.line()));
}

void assertOnQueue(const DispatchQueue& queue, std::source_location where)
{
    if (queue.isCurrent())
        return;
    qFatal("%s must run on queue \"%s\" (called at %s:%u)", where.function_name(), qPrintable(queue.label()),
           where.file_name(), static_cast<unsigned>(where.line()));
}

void assertOnQueue(const std::shared_ptr<DispatchQueue>& queue, std::source_location where)
{
    if (!queue)
        qFatal("%s: no queue to check (called at %s:%u)", where.function_name(), where.file_name(),
               static_cast<unsigned>(where.line()));
    assertOnQueue(*queue, where);
}

} // namespace platform

#endif
