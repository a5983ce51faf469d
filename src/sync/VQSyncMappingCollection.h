#pragma once

#include "sync/VQSyncMapping.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {
class SerialDispatchQueue;
}

// Every cloud entity's mapping, answered from any thread. Names match
// exactly, letter case included. Registrations are queued without waiting;
// lookups wait on the same serial queue ("SyncMappingCollection"), so a lookup
// sees every registration queued before it. Never look up from a block that
// runs on that queue.
class VQSyncMappingCollection {
public:
    static VQSyncMappingCollection& sharedInstance();

    // Registers (or replaces) an entity's mapping; ignored when a name is
    // null or the field map is absent.
    static void setLocalTableName(const QString& localTableName, const QString& cloudTableName,
                                  const std::shared_ptr<const QHash<QString, QString>>& fieldMap);
    // The column of a cloud field of an entity; null when either is unknown.
    static QString getLocalFieldNameWithCloudFieldName(const QString& cloudFieldName, const QString& cloudTableName);
    static QString getLocalTableNameWithCloudTableName(const QString& cloudTableName);
    // A copy of an entity's mapping, or nothing.
    static std::optional<VQSyncMapping> mappingOf(const QString& cloudTableName);
    // Every registered entity, in no defined order.
    static QStringList getAllCloudTable();

private:
    VQSyncMappingCollection();
    std::shared_ptr<platform::SerialDispatchQueue> queue_;
    QHash<QString, VQSyncMapping> syncTableMap_; // only touched on queue_
};
