#pragma once

#include <mutex>

namespace platform {

// Once-only guard: the block runs exactly once, whichever thread comes first;
// the others wait until it has finished.
using OnceFlag = std::once_flag;

template <typename F>
void dispatchOnce(OnceFlag& flag, F&& block)
{
    std::call_once(flag, std::forward<F>(block));
}

} // namespace platform
