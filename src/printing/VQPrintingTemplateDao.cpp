#include "printing/VQPrintingTemplateDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQPrintingTemplateDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `printing_template`(    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT DEFAULT 0,    `userId` TEXT DEFAULT 0,    `labelType` TEXT,    `specType` TEXT,"
        "    `title` TEXT,    `template` TEXT,    `isDefault` INTEGER DEFAULT 0    )"));
    (void)alterTableWithTemplateJson(db);
    (void)alterTableWithPrintSettingJson(db);
    (void)alterTableWithSpecTypeValue(db);
    return created;
}

bool VQPrintingTemplateDao::alterTableWithTemplateJson(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `printing_template` add `templateJson` TEXT"), db);
}

bool VQPrintingTemplateDao::alterTableWithPrintSettingJson(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `printing_template` add `printSettingJson` TEXT"), db);
}

bool VQPrintingTemplateDao::alterTableWithSpecTypeValue(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `printing_template` add `specTypeValue` TEXT"), db);
}

namespace vqprintingtemplatedao_registration {
const localschema::CreationRegistration tables("VQPrintingTemplateDao", &VQPrintingTemplateDao::createTableWithDB);
} // namespace vqprintingtemplatedao_registration
