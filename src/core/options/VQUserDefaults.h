#pragma once

#include <QString>
#include <QVariant>

// Thin wrapper over the per-user settings store.
class VQUserDefaults {
public:
    // The stored value, or an invalid QVariant when the key (or its value) is absent.
    static QVariant objectForKey(const QString& key);
    // Stores the value; writes the store to disk at once when `isSynchronized`.
    // An absent value or key does nothing (this never removes a key).
    static void setObject(const QVariant& value, const QString& key, bool isSynchronized);
};
