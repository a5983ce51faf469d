#include "core/database/VQDBUpdateManager.h"

#include "core/database/DBConnection.h"

VQDBUpdateManager& VQDBUpdateManager::sharedInstance()
{
    static VQDBUpdateManager instance;
    return instance;
}

bool VQDBUpdateManager::alterTableWithSyncTableName(const QString& syncTableName, const QString& sql,
                                                    DBConnection& db)
{
    const bool ok = alterTableWithSQL(sql, db);
    if (ok)
        setTableName(syncTableName, true);
    return ok;
}

bool VQDBUpdateManager::alterTableWithSQL(const QString& sql, DBConnection& db)
{
    DBConnection::ExpectedFailures expected(db);
    return db.executeUpdate(sql);
}

void VQDBUpdateManager::setTableName(const QString& syncTableName, bool isUpdate)
{
    VQDBUpdateManager& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    if (!self.tableNameAndIsUpdateDict_.contains(syncTableName))
        self.order_.append(syncTableName);
    self.tableNameAndIsUpdateDict_.insert(syncTableName, isUpdate);
}

QHash<QString, bool> VQDBUpdateManager::tableNameAndIsUpdateDict()
{
    VQDBUpdateManager& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    QHash<QString, bool> copy = self.tableNameAndIsUpdateDict_;
    copy.detach();
    return copy;
}

QStringList VQDBUpdateManager::tableNames()
{
    VQDBUpdateManager& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    return self.order_;
}

void VQDBUpdateManager::resetForTesting()
{
    VQDBUpdateManager& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    self.tableNameAndIsUpdateDict_.clear();
    self.order_.clear();
}
