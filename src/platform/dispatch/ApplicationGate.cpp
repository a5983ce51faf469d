#include "platform/dispatch/ApplicationGate.h"

#include <QCoreApplication>
#include <mutex>

namespace platform::applicationgate {

namespace applicationgate_detail {

struct Gate {
    std::mutex mutex;
    bool hooked = false;
    bool shut = false;
};

Gate& gate()
{
    static Gate* g = new Gate; // never destroyed: threads may knock after static destruction
    return *g;
}

// Runs first in the application object's destructor, before Qt deletes the pool;
// waits for a hand-over in progress.
void shut()
{
    Gate& g = gate();
    std::lock_guard lock(g.mutex);
    g.shut = true;
}

} // namespace applicationgate_detail

bool pass(const std::function<void()>& handOver)
{
    applicationgate_detail::Gate& g = applicationgate_detail::gate();
    std::lock_guard lock(g.mutex);
    if (g.shut || !QCoreApplication::instance())
        return false;
    if (!g.hooked) {
        qAddPostRoutine(&applicationgate_detail::shut);
        g.hooked = true;
    }
    handOver();
    return true;
}

} // namespace platform::applicationgate
