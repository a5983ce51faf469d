#include "catalog/CatalogDatabase.h"

#include "core/database/VQDBUpdateManager.h"

#include <QString>

namespace catalogschema {

void addColumns(DBConnection& db, const char* syncTableName, std::initializer_list<const char*> statements)
{
    const QString entity = QString::fromLatin1(syncTableName);
    for (const char* sql : statements) {
        // Failing on an existing column is the normal case; nothing to report.
        (void)VQDBUpdateManager::alterTableWithSyncTableName(entity, QString::fromLatin1(sql), db);
    }
}

} // namespace catalogschema
