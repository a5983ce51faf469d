#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Secrets by key in an owner-only (0600) file outside the data folder, so they
// survive a wipe of the data. Writes are atomic (a crash never leaves half a file).
// Safe from any thread. A damaged file is set aside as "keychain.damaged" on the
// next change rather than overwritten.
class Keychain {
public:
    static QString filePath();

    // Absent when the key has no value (or the file cannot be read).
    static std::optional<QByteArray> get(const QString& key);
    static std::optional<QString> getString(const QString& key); // UTF-8
    // False when the key is empty or the file cannot be written.
    static bool set(const QString& key, const QByteArray& value);
    static bool setString(const QString& key, const QString& value);
    // True when the key has no value afterwards.
    static bool remove(const QString& key);
};

} // namespace platform
