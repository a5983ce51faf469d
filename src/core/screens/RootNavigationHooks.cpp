#include "core/screens/RootNavigationHooks.h"

#include <mutex>

namespace rootnavigationhooks_detail {
std::mutex mutex;
RootNavigationHooks hooks;
} // namespace rootnavigationhooks_detail

void RootNavigationHooks::install(RootNavigationHooks hooks)
{
    std::lock_guard lock(rootnavigationhooks_detail::mutex);
    rootnavigationhooks_detail::hooks = std::move(hooks);
}

RootNavigationHooks RootNavigationHooks::current()
{
    std::lock_guard lock(rootnavigationhooks_detail::mutex);
    return rootnavigationhooks_detail::hooks;
}
