#include "platform/foundation/Keychain.h"

#include "platform/foundation/Folders.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

#include <mutex>

namespace platform {

namespace keychain_detail {

// Values are secrets: messages name the file and the key, never a value.
Q_LOGGING_CATEGORY(lcKeychain, "ledrix.platform.keychain")

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The stored items (key -> base64 value). nullopt when the file exists but
// cannot be read or parsed; a missing file is an empty keychain.
std::optional<QJsonObject> load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcKeychain) << "cannot read" << path << file.errorString();
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcKeychain) << "damaged keychain file" << path;
        return std::nullopt;
    }
    return document.object();
}

bool store(const QString& path, const QJsonObject& items)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcKeychain) << "cannot write" << path << file.errorString();
        return false;
    }
    // Owner-only before the first byte is written; QSaveFile would otherwise
    // give a new file the umask's mode, or copy a looser mode from the old one.
    if (!file.setPermissions(ownerOnly)) {
        qCWarning(lcKeychain) << "cannot restrict" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    file.write(QJsonDocument(items).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        qCWarning(lcKeychain) << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

// Loads for a change. A damaged file is set aside (not overwritten, so its
// secrets can still be recovered by hand) and the keychain starts empty.
std::optional<QJsonObject> loadForChange(const QString& path)
{
    if (auto items = load(path))
        return items;
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    if (!file.rename(aside)) {
        qCWarning(lcKeychain) << "cannot set aside" << path << file.errorString();
        return std::nullopt;
    }
    return QJsonObject();
}

} // namespace keychain_detail

QString Keychain::filePath()
{
    return Folders::keychain() + QStringLiteral("/keychain");
}

std::optional<QByteArray> Keychain::get(const QString& key)
{
    std::lock_guard lock(keychain_detail::mutex());
    const auto items = keychain_detail::load(filePath());
    if (!items)
        return std::nullopt;
    const QJsonValue value = items->value(key);
    if (!value.isString())
        return std::nullopt;
    return QByteArray::fromBase64(value.toString().toLatin1());
}

std::optional<QString> Keychain::getString(const QString& key)
{
    const auto value = get(key);
    if (!value)
        return std::nullopt;
    return QString::fromUtf8(*value);
}

bool Keychain::set(const QString& key, const QByteArray& value)
{
    if (key.isEmpty())
        return false;
    std::lock_guard lock(keychain_detail::mutex());
    const QString path = filePath();
    auto items = keychain_detail::loadForChange(path);
    if (!items)
        return false;
    items->insert(key, QString::fromLatin1(value.toBase64()));
    return keychain_detail::store(path, *items);
}

bool Keychain::setString(const QString& key, const QString& value)
{
    return set(key, value.toUtf8());
}

bool Keychain::remove(const QString& key)
{
    std::lock_guard lock(keychain_detail::mutex());
    const QString path = filePath();
    auto items = keychain_detail::loadForChange(path);
    if (!items)
        return false;
    if (!items->contains(key))
        return true;
    items->remove(key);
    return keychain_detail::store(path, *items);
}

} // namespace platform
