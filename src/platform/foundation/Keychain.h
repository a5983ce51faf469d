#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Secrets by key in an owner-only (0600) file outside the data folder, so they
// survive a wipe of the data. Writes are atomic (a crash never leaves half a file).
class Keychain {
public:
    static QString filePath();

    static std::optional<QByteArray> get(const QString& key);
    static std::optional<QString> getString(const QString& key);
    static bool set(const QString& key, const QByteArray& value);
    static bool setString(const QString& key, const QString& value);
    static bool remove(const QString& key);
};

} // namespace platform
