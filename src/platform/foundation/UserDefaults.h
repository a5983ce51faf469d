#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <mutex>

class QSettings;

namespace platform {

// Typed values by key, kept in one settings file in the library folder
// ("Preferences/LedRix.ini"; support uploads that file). Safe from any thread.
// Every change is written to the file at once.
//
// The file keeps maps, byte arrays, dates and lists with their types (a string
// list may come back as a variant list of strings); numbers and booleans come
// back from it as their text. Read values through the typed getters, which
// answer the same before and after a restart.
class UserDefaults {
public:
    static UserDefaults& standard();

    // Path of the settings file (follows Folders, so a test's fresh home gets a fresh file).
    static QString filePath();

    QVariant object(const QString& key) const;     // invalid when absent
    QString string(const QString& key) const;      // null when absent
    bool boolean(const QString& key) const;        // false when absent
    qint64 integer(const QString& key) const;      // 0 when absent
    double doubleValue(const QString& key) const;  // 0 when absent
    QByteArray data(const QString& key) const;     // null when absent
    QVariantMap dictionary(const QString& key) const; // empty when absent
    QStringList stringArray(const QString& key) const; // empty when absent
    bool contains(const QString& key) const;

    // An invalid value removes the key; an empty key is ignored.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes to disk and reads changes made by others;
    // false when the file cannot be read or written.
    bool synchronize();

    ~UserDefaults();

private:
    UserDefaults();
    QSettings& settings() const; // reopens when the folders moved (tests)
    mutable std::recursive_mutex mutex_;
    mutable std::unique_ptr<QSettings> settings_;
    mutable QString openPath_;
};

} // namespace platform
