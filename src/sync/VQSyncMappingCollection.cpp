#include "sync/VQSyncMappingCollection.h"

#include "platform/dispatch/SerialDispatchQueue.h"

VQSyncMappingCollection::VQSyncMappingCollection()
    : queue_(platform::SerialDispatchQueue::create(QStringLiteral("SyncMappingCollection")))
{
}

VQSyncMappingCollection& VQSyncMappingCollection::sharedInstance()
{
    static VQSyncMappingCollection instance;
    return instance;
}

void VQSyncMappingCollection::setLocalTableName(const QString& localTableName, const QString& cloudTableName,
                                                const std::shared_ptr<const QHash<QString, QString>>& fieldMap)
{
    if (localTableName.isNull() || cloudTableName.isNull() || !fieldMap)
        return;
    VQSyncMappingCollection& self = sharedInstance();
    self.queue_->async([&self, localTableName, cloudTableName, fieldMap] {
        VQSyncMapping mapping;
        mapping.setLocalTableName(localTableName, *fieldMap);
        self.syncTableMap_.insert(cloudTableName, mapping);
    });
}

QString VQSyncMappingCollection::getLocalFieldNameWithCloudFieldName(const QString& cloudFieldName,
                                                                     const QString& cloudTableName)
{
    if (cloudFieldName.isNull() || cloudTableName.isNull())
        return {};
    VQSyncMappingCollection& self = sharedInstance();
    QString column;
    self.queue_->sync([&] {
        const auto found = self.syncTableMap_.constFind(cloudTableName);
        if (found != self.syncTableMap_.constEnd())
            column = found->getLocalFieldNameByCloudFieldName(cloudFieldName);
    });
    return column;
}

QString VQSyncMappingCollection::getLocalTableNameWithCloudTableName(const QString& cloudTableName)
{
    if (cloudTableName.isNull())
        return {};
    VQSyncMappingCollection& self = sharedInstance();
    QString table;
    self.queue_->sync([&] {
        const auto found = self.syncTableMap_.constFind(cloudTableName);
        if (found != self.syncTableMap_.constEnd())
            table = found->getLocalTableName();
    });
    return table;
}

QStringList VQSyncMappingCollection::getAllCloudTable()
{
    VQSyncMappingCollection& self = sharedInstance();
    QStringList names;
    self.queue_->sync([&] { names = self.syncTableMap_.keys(); });
    return names;
}

std::optional<VQSyncMapping> VQSyncMappingCollection::mappingOf(const QString& cloudTableName)
{
    VQSyncMappingCollection& self = sharedInstance();
    std::optional<VQSyncMapping> mapping;
    self.queue_->sync([&] {
        const auto found = self.syncTableMap_.constFind(cloudTableName);
        if (found != self.syncTableMap_.constEnd())
            mapping = *found;
    });
    return mapping;
}
