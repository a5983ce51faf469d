#include "platform/foundation/NotificationCenter.h"

#include <QObject>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace notificationcenter_detail {

// One observation. Its filter and callback never change after registration, so
// delivery reads them without a lock; `mutex` guards only the delivery state.
struct Observer {
    QString name;
    const void* object = nullptr;
    NotificationCenter::Callback callback;
    QObject* context = nullptr; // compared only, never dereferenced

    std::mutex mutex;
    std::condition_variable idle;
    bool removed = false;
    std::vector<std::thread::id> running; // one entry per callback in flight
    QMetaObject::Connection contextConnection;

    bool matches(const Notification& notification) const
    {
        return (name.isEmpty() || name == notification.name)
            && (object == nullptr || object == notification.object);
    }

    // Registers a delivery on this thread unless the observer is gone.
    bool enter()
    {
        std::lock_guard lock(mutex);
        if (removed)
            return false;
        running.push_back(std::this_thread::get_id());
        return true;
    }

    void leave()
    {
        NotificationCenter::Callback released;
        {
            std::lock_guard lock(mutex);
            running.erase(std::find(running.begin(), running.end(), std::this_thread::get_id()));
            if (removed && running.empty())
                released = std::move(callback);
            idle.notify_all();
        }
        // `released` (and whatever the callback captured) goes here, outside the lock.
    }

    // Ends the observation: no delivery starts after this, and it returns once
    // no delivery runs on another thread. Deliveries further up this thread's
    // stack are left to finish (waiting for them would wait for ourselves).
    void retire()
    {
        NotificationCenter::Callback released;
        QMetaObject::Connection connection;
        {
            std::unique_lock lock(mutex);
            removed = true;
            connection = std::exchange(contextConnection, {});
            const auto self = std::this_thread::get_id();
            idle.wait(lock, [&] {
                return std::all_of(running.begin(), running.end(),
                                   [&](std::thread::id id) { return id == self; });
            });
            if (running.empty())
                released = std::move(callback);
        }
        if (connection)
            QObject::disconnect(connection);
    }
};

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Observer>> observers; // registration order

    void erase(const Observer* observer)
    {
        std::lock_guard lock(mutex);
        std::erase_if(observers, [&](const auto& o) { return o.get() == observer; });
    }
};

struct DeliveryGuard {
    Observer& observer;
    ~DeliveryGuard() { observer.leave(); }
};

} // namespace notificationcenter_detail

using notificationcenter_detail::Observer;
using notificationcenter_detail::Registry;

struct NotificationCenter::Impl {
    std::shared_ptr<Registry> registry = std::make_shared<Registry>();
};

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter()
    : d(std::make_unique<Impl>())
{
}

NotificationCenter::~NotificationCenter()
{
    // Contexts that outlive the centre must not call back into it.
    std::vector<std::shared_ptr<Observer>> observers;
    {
        std::lock_guard lock(d->registry->mutex);
        observers.swap(d->registry->observers);
    }
    for (const auto& observer : observers) {
        QMetaObject::Connection connection;
        {
            std::lock_guard lock(observer->mutex);
            observer->removed = true;
            connection = std::exchange(observer->contextConnection, {});
        }
        if (connection)
            QObject::disconnect(connection);
    }
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, const void* object,
                                                          Callback callback, QObject* context)
{
    if (!callback)
        return {};
    auto observer = std::make_shared<Observer>();
    observer->name = name;
    observer->object = object;
    observer->callback = std::move(callback);
    observer->context = context;
    {
        std::lock_guard lock(d->registry->mutex);
        d->registry->observers.push_back(observer);
    }
    if (context) {
        // Direct: `destroyed` comes on whichever thread deletes the context, and
        // the observation must be over before the deletion goes on.
        std::weak_ptr<Registry> weakRegistry = d->registry;
        std::weak_ptr<Observer> weakObserver = observer;
        auto connection = QObject::connect(
            context, &QObject::destroyed, context,
            [weakRegistry, weakObserver] {
                auto observer = weakObserver.lock();
                if (!observer)
                    return;
                if (auto registry = weakRegistry.lock())
                    registry->erase(observer.get());
                observer->retire();
            },
            Qt::DirectConnection);
        std::lock_guard lock(observer->mutex);
        if (!observer->removed)
            observer->contextConnection = connection;
        else
            QObject::disconnect(connection);
    }
    return observer;
}

void NotificationCenter::removeObserver(const Token& token)
{
    if (!token)
        return;
    auto observer = std::static_pointer_cast<Observer>(token);
    d->registry->erase(observer.get());
    // Retire even when it had left the registry already: an earlier removal
    // may still be waiting, and this one must not return before it would.
    observer->retire();
}

void NotificationCenter::removeObserver(QObject* context)
{
    if (!context)
        return;
    std::vector<std::shared_ptr<Observer>> matching;
    {
        std::lock_guard lock(d->registry->mutex);
        auto& observers = d->registry->observers;
        for (auto it = observers.begin(); it != observers.end();) {
            if ((*it)->context == context) {
                matching.push_back(std::move(*it));
                it = observers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& observer : matching)
        observer->retire();
}

void NotificationCenter::post(const QString& name, const void* object, const QVariantMap& userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    // A snapshot, so callbacks run without the registry lock and may change it.
    std::vector<std::shared_ptr<Observer>> targets;
    {
        std::lock_guard lock(d->registry->mutex);
        for (const auto& observer : d->registry->observers)
            if (observer->matches(notification))
                targets.push_back(observer);
    }
    for (const auto& observer : targets) {
        if (!observer->enter())
            continue;
        notificationcenter_detail::DeliveryGuard guard{*observer};
        observer->callback(notification);
    }
}

} // namespace platform
