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
// registered by name (and optionally by object). Removing an observer, or
// destroying its context, while notices are in flight is safe: once removal
// returns the observer's callback is not running on another thread and will
// not be called again.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    // Handle of one observation; removal happens through remove() or when the
    // last copy of the handle is dropped only if made with autoRemove.
    using Token = std::shared_ptr<void>;

    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Observe notices of the given name (empty name: every notice) whose object
    // is `object` (nullptr: any object). When `context` is given, the
    // observation ends by itself when that QObject is destroyed.
    Token addObserver(const QString& name, const void* object, Callback callback,
                      QObject* context = nullptr);
    void removeObserver(const Token& token);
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
