#pragma once

#include <QHash>
#include <QString>

#include <mutex>

// Which row class a select of each cloud entity builds; empty until
// initMappingCollection has run. A select of an entity without a row class
// answers no rows.
class CLMappingCollection {
public:
    static CLMappingCollection& sharedInstance();
    static void initMappingCollection();
    // The row class of the entity; null when it has none.
    static QString getClassNameWithCloudTableName(const QString& cloudTableName);

private:
    CLMappingCollection() = default;
    mutable std::mutex mutex_;
    QHash<QString, QString> cloudTableNameAndClassNameMap_;
};
