#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Folders.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>

#include <cmath>
#include <limits>
#include <optional>

namespace platform {

namespace userdefaults_detail {

Q_LOGGING_CATEGORY(lcUserDefaults, "ledrix.platform.userdefaults")

bool isNumberOrBoolean(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Numbers and booleans come back from the file as text, so every typed getter
// reads a number from either form.
std::optional<double> numberOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isNumberOrBoolean(value))
        return value.toDouble();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text.compare(u"yes", Qt::CaseInsensitive) == 0)
        return 1.0;
    return std::nullopt;
}

qint64 integerOf(const QVariant& value)
{
    bool ok = false;
    if (value.typeId() == QMetaType::QString || isNumberOrBoolean(value)) {
        // Exact for 64-bit values that a double would round.
        const qint64 exact = value.typeId() == QMetaType::QString
            ? value.toString().trimmed().toLongLong(&ok)
            : value.toLongLong(&ok);
        if (ok && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return exact;
    }
    const auto number = numberOf(value);
    if (!number || !std::isfinite(*number))
        return 0;
    // Out-of-range doubles must not reach the conversion (undefined behaviour).
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (*number >= limit)
        return std::numeric_limits<qint64>::max();
    if (*number < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(*number));
}

} // namespace userdefaults_detail

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults() = default;
UserDefaults::~UserDefaults() = default;

QString UserDefaults::filePath()
{
    const QString folder = Folders::ensureOwnerOnlyFolder(Folders::library() + QStringLiteral("/Preferences"));
    return folder + QStringLiteral("/LedRix.ini");
}

QSettings& UserDefaults::settings() const
{
    const QString path = filePath();
    if (!settings_ || path != openPath_) {
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // No thread: QSettings would otherwise sync itself from its thread's
        // event loop, outside our lock. Every change is synced here instead.
        settings_->moveToThread(nullptr);
        openPath_ = path;
    }
    return *settings_;
}

QVariant UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(mutex_);
    auto& s = settings();
    const QVariant value = s.value(key);
    // The file keeps an empty string list as an invalid value.
    if (!value.isValid() && s.contains(key))
        return QStringList();
    return value;
}

QString UserDefaults::string(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::QString || userdefaults_detail::isNumberOrBoolean(value))
        return value.toString();
    return QString();
}

bool UserDefaults::boolean(const QString& key) const
{
    const auto number = userdefaults_detail::numberOf(object(key));
    return number && *number != 0;
}

qint64 UserDefaults::integer(const QString& key) const
{
    return userdefaults_detail::integerOf(object(key));
}

double UserDefaults::doubleValue(const QString& key) const
{
    return userdefaults_detail::numberOf(object(key)).value_or(0.0);
}

QByteArray UserDefaults::data(const QString& key) const
{
    const QVariant value = object(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

QVariantMap UserDefaults::dictionary(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash)
        return value.toMap();
    return {};
}

QStringList UserDefaults::stringArray(const QString& key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QVariantList: {
        QStringList list;
        for (const QVariant& element : value.toList()) {
            if (element.typeId() != QMetaType::QString)
                return {};
            list.append(element.toString());
        }
        return list;
    }
    default:
        return {};
    }
}

bool UserDefaults::contains(const QString& key) const
{
    std::lock_guard lock(mutex_);
    return settings().contains(key);
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return;
    if (!value.isValid()) {
        remove(key);
        return;
    }
    std::lock_guard lock(mutex_);
    auto& s = settings();
    // The file would keep a one-element string list as a plain string; as a
    // one-element variant list it keeps its type.
    if (value.typeId() == QMetaType::QStringList && value.toStringList().size() == 1)
        s.setValue(key, QVariantList{value.toStringList().constFirst()});
    else
        s.setValue(key, value);
    s.sync();
    Folders::makeOwnerOnly(openPath_);
    if (s.status() != QSettings::NoError)
        qCWarning(userdefaults_detail::lcUserDefaults) << "cannot write" << openPath_ << "for key" << key;
}

void UserDefaults::remove(const QString& key)
{
    if (key.isEmpty())
        return; // QSettings would remove every key
    std::lock_guard lock(mutex_);
    auto& s = settings();
    s.remove(key);
    s.sync();
    Folders::makeOwnerOnly(openPath_);
    if (s.status() != QSettings::NoError)
        qCWarning(userdefaults_detail::lcUserDefaults) << "cannot write" << openPath_ << "removing key" << key;
}

bool UserDefaults::synchronize()
{
    std::lock_guard lock(mutex_);
    auto& s = settings();
    s.sync();
    Folders::makeOwnerOnly(openPath_);
    return s.status() == QSettings::NoError;
}

} // namespace platform
