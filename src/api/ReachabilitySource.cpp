#include "api/ReachabilitySource.h"

#include "api/QtReachabilitySource.h"
#include "platform/dispatch/ThreadChecks.h"

namespace reachabilitysource_detail {

std::shared_ptr<ReachabilitySource>& installed()
{
    static std::shared_ptr<ReachabilitySource> source;
    return source;
}

} // namespace reachabilitysource_detail

std::shared_ptr<ReachabilitySource> ReachabilitySource::current()
{
    platform::assertMainThread();
    auto& source = reachabilitysource_detail::installed();
    if (!source)
        source = std::make_shared<QtReachabilitySource>();
    return source;
}

void ReachabilitySource::install(std::shared_ptr<ReachabilitySource> source)
{
    platform::assertMainThread();
    reachabilitysource_detail::installed() = std::move(source);
}
