#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QObject;

namespace platform {

// A posted notice: its name, the object it is about (or none) and its user info.
struct Notification {
    QString name;
    const void* object = nullptr;
    QVariantMap userInfo;
};

// Named notices delivered synchronously on the posting thread, to observers
// registered by name (and optionally by object), in the order they registered.
// Removing an observer, or destroying its context, while notices are in flight
// is safe: once removal returns the observer's callback is not running on
// another thread and will not be called again. Removal inside a callback on the
// same thread (the observer itself or one further up the stack) does not wait.
// Callbacks may add and remove observers and post nested notices. Two threads
// that each remove, from inside a callback, an observer the other is running
// wait on each other: do not do that.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    // Handle of one observation. Dropping it does not end the observation:
    // call removeObserver() or give a context.
    using Token = std::shared_ptr<void>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Observe notices of the given name (empty name: every notice) whose object
    // is `object` (nullptr: any object). When `context` is given, the
    // observation ends by itself when that QObject is destroyed. QObject only
    // tells this once its subclass part is gone: a context whose callback may
    // run on another thread should call removeObserver(this) in its destructor.
    Token addObserver(const QString& name, const void* object, Callback callback,
                      QObject* context = nullptr);
    void removeObserver(const Token& token); // a null token does nothing
    // Ends every observation registered with this context.
    void removeObserver(QObject* context);

    void post(const QString& name, const void* object = nullptr,
              const QVariantMap& userInfo = {});
    void post(const Notification& notification);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
