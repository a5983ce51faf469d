#pragma once

#include <QHash>
#include <QString>

// How one cloud entity is stored here: its local table, and for each cloud
// field the column it goes to. The field map is complete: a field it does not
// list has no column and is never written.
class VQSyncMapping {
public:
    // Replaces the table name and the whole field map.
    void setLocalTableName(const QString& localTableName, const QHash<QString, QString>& fieldMap);
    // The column of that field; a null text when it has none.
    QString getLocalFieldNameByCloudFieldName(const QString& cloudFieldName) const;
    QString getLocalTableName() const { return localTableName_; }
    const QHash<QString, QString>& fieldMap() const { return fieldMap_; }

private:
    QString localTableName_;
    QHash<QString, QString> fieldMap_;
};
