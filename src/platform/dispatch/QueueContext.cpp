#include "platform/dispatch/QueueContext.h"

#include <QtGlobal>
#include <exception>
#include <vector>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatchBlocks, "ledrix.platform.dispatch")

namespace platform::queuecontext {

namespace queuecontext_detail {

struct Frame {
    const void* identity;
    std::weak_ptr<DispatchQueue> queue;
};

std::vector<Frame>& frames()
{
    thread_local std::vector<Frame> stack;
    return stack;
}

} // namespace queuecontext_detail

Scope::Scope(const void* identity, std::weak_ptr<DispatchQueue> queue)
{
    queuecontext_detail::frames().push_back({identity, std::move(queue)});
}

Scope::~Scope()
{
    queuecontext_detail::frames().pop_back();
}

bool contains(const void* identity)
{
    for (const auto& frame : queuecontext_detail::frames()) {
        if (frame.identity == identity)
            return true;
    }
    return false;
}

std::shared_ptr<DispatchQueue> innermost()
{
    const auto& stack = queuecontext_detail::frames();
    return stack.empty() ? nullptr : stack.back().queue.lock();
}

bool empty()
{
    return queuecontext_detail::frames().empty();
}

void runGuarded(const Block& block, const QString& label)
{
    try {
        block();
    } catch (const std::exception& e) {
        qCCritical(lcDispatchBlocks, "DispatchQueue \"%s\": a block threw: %s", qPrintable(label), e.what());
    } catch (...) {
        qCCritical(lcDispatchBlocks, "DispatchQueue \"%s\": a block threw a non-standard exception", qPrintable(label));
    }
}

} // namespace platform::queuecontext
