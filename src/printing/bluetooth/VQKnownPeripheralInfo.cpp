#include "printing/bluetooth/VQKnownPeripheralInfo.h"

#include "platform/foundation/UserDefaults.h"

#include <QVariantMap>

QString VQKnownPeripheralInfo::saveKey() const { return QStringLiteral("knowlistofperipherals") + groupName; }

void VQKnownPeripheralInfo::save() const
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    QVariantMap all = defaults.dictionary(saveKey());
    QVariantMap record;
    if (!groupName.isNull())
        record.insert(QStringLiteral("groupName"), groupName);
    if (!UUIDString.isNull())
        record.insert(QStringLiteral("UUIDString"), UUIDString);
    record.insert(QStringLiteral("state"), state);
    all.insert(UUIDString, record);
    defaults.set(saveKey(), all);
}

QHash<QString, VQKnownPeripheralInfo> VQKnownPeripheralInfo::fetchAllWithSaveKey(const QString& groupName)
{
    QHash<QString, VQKnownPeripheralInfo> records;
    const QVariantMap all =
        platform::UserDefaults::standard().dictionary(QStringLiteral("knowlistofperipherals") + groupName);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QVariantMap map = it.value().toMap();
        VQKnownPeripheralInfo info;
        info.groupName = map.value(QStringLiteral("groupName")).toString();
        info.UUIDString = map.value(QStringLiteral("UUIDString")).toString();
        info.state = map.value(QStringLiteral("state")).toInt();
        records.insert(it.key(), info);
    }
    return records;
}
