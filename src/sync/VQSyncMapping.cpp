#include "sync/VQSyncMapping.h"

void VQSyncMapping::setLocalTableName(const QString& localTableName, const QHash<QString, QString>& fieldMap)
{
    localTableName_ = localTableName;
    fieldMap_ = fieldMap;
}

QString VQSyncMapping::getLocalFieldNameByCloudFieldName(const QString& cloudFieldName) const
{
    const QString column = fieldMap_.value(cloudFieldName);
    // A field mapped to an empty name has no column either.
    return column.isEmpty() ? QString() : column;
}
