#pragma once

#include <QHash>
#include <QString>

// A remembered peripheral, kept in the user defaults under
// "knowlistofperipherals" + group, in a map by device identifier.
struct VQKnownPeripheralInfo {
    QString groupName;
    QString UUIDString;
    int state = 0; // 2: connected when last saved, so connected again when seen

    QString saveKey() const;
    void save() const;
    static QHash<QString, VQKnownPeripheralInfo> fetchAllWithSaveKey(const QString& groupName);
};
