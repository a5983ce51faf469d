#include "account/NoHandoverOrderSource.h"

#include <mutex>

namespace nohandoverordersource_detail {

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<NoHandoverOrderSource>& installed()
{
    static std::shared_ptr<NoHandoverOrderSource> source;
    return source;
}

} // namespace nohandoverordersource_detail

std::shared_ptr<NoHandoverOrderSource> NoHandoverOrderSource::current()
{
    std::lock_guard lock(nohandoverordersource_detail::mutex());
    return nohandoverordersource_detail::installed();
}

void NoHandoverOrderSource::install(std::shared_ptr<NoHandoverOrderSource> source)
{
    std::lock_guard lock(nohandoverordersource_detail::mutex());
    nohandoverordersource_detail::installed() = std::move(source);
}
