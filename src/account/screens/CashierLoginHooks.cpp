#include "account/screens/CashierLoginHooks.h"

#include "platform/dispatch/ThreadChecks.h"

namespace cashierloginhooks_detail {

CashierLoginHooks& installed()
{
    static CashierLoginHooks hooks;
    return hooks;
}

} // namespace cashierloginhooks_detail

void CashierLoginHooks::install(CashierLoginHooks hooks)
{
    platform::assertMainThread();
    cashierloginhooks_detail::installed() = std::move(hooks);
}

CashierLoginHooks CashierLoginHooks::current()
{
    platform::assertMainThread();
    return cashierloginhooks_detail::installed();
}
