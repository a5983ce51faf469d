#include "api/VQAPIRequestGate.h"

#include "platform/dispatch/DispatchQueue.h"

#include <QLoggingCategory>

#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcRequestGate, "ledrix.api.gate")

void VQAPIRequestGate::enter(Admitted admitted)
{
    {
        std::lock_guard lock(mutex_);
        if (busy_) {
            waiting_.push_back(std::move(admitted));
            return;
        }
        busy_ = true;
    }
    admit(std::move(admitted));
}

void VQAPIRequestGate::admit(Admitted admitted)
{
    auto once = std::make_shared<std::atomic<bool>>(false);
    Leave leave = [this, once] {
        if (once->exchange(true)) {
            qCWarning(lcRequestGate) << "a request left the gate twice";
            return;
        }
        left();
    };
    platform::dispatchGlobal([admitted = std::move(admitted), leave = std::move(leave)] { admitted(leave); });
}

void VQAPIRequestGate::left()
{
    Admitted next;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            busy_ = false;
            return;
        }
        next = std::move(waiting_.front());
        waiting_.pop_front();
    }
    admit(std::move(next));
}

bool VQAPIRequestGate::isBusy() const
{
    std::lock_guard lock(mutex_);
    return busy_;
}

int VQAPIRequestGate::waitingCount() const
{
    std::lock_guard lock(mutex_);
    return int(waiting_.size());
}
