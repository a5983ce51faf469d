#pragma once

#include <QLoggingCategory>

#include <memory>
#include <mutex>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcServices)

namespace core {

// The one implementation of a service interface that its subsystem installs at
// start and removes (installs nullptr) at exit; tests install recording fakes.
// While nothing is installed, calls go to `absent`, a do-nothing implementation.
// Thread-safe: a caller keeps the implementation it got alive until its call
// returns, even when another thread removes it meanwhile.
template <class Service>
class ServiceSlot {
public:
    explicit ServiceSlot(std::shared_ptr<Service> absent)
        : absent_(std::move(absent))
    {
    }

    void install(std::shared_ptr<Service> service)
    {
        std::shared_ptr<Service> previous;
        {
            std::lock_guard lock(mutex_);
            previous = std::exchange(installed_, std::move(service));
        }
        // `previous` may go here, outside the lock: its destructor may call back.
    }

    std::shared_ptr<Service> current() const
    {
        std::lock_guard lock(mutex_);
        return installed_ ? installed_ : absent_;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<Service> installed_;
    const std::shared_ptr<Service> absent_;
};

// What a do-nothing service says: once per process, at info level (category
// "ledrix.services"), that calls to the service are ignored in this build.
class AbsentServiceNote {
public:
    explicit AbsentServiceNote(const char* service)
        : service_(service)
    {
    }
    void note();

private:
    const char* service_;
    std::once_flag once_;
};

} // namespace core
