#include "core/neighbours/VQAPIDispatcher.h"

#include "platform/foundation/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

std::int32_t VQAPIDispatcher::getSaveAreaIdWithAccount(const QString& account)
{
    constexpr std::int32_t noArea = std::numeric_limits<std::int32_t>::max();
    const QVariant stored = platform::UserDefaults::standard().object(account + QStringLiteral("_KEY_DISPATCHER_DATA"));
    QVariantList entries;
    if (stored.typeId() == QMetaType::QVariantList)
        entries = stored.toList();
    else if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
        entries = QJsonDocument::fromJson(stored.toByteArray()).array().toVariantList();
    if (entries.isEmpty())
        return noArea;
    const QVariantMap first = entries.first().toMap();
    return first.contains(QStringLiteral("areaid")) ? first.value(QStringLiteral("areaid")).toInt() : 0;
}
