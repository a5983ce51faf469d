#include "staff/VQGuiderTagMappingDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQGuiderTagMappingDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `guidertagmapping` (`id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, `guiderUid` TEXT, `guiderTagUid` TEXT, `createdDateTime` TEXT)"));
}

bool VQGuiderTagMappingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `guidertagmapping`"));
}

namespace vqguidertagmappingdao_registration {
const localschema::CreationRegistration tables("VQGuiderTagMappingDao", &VQGuiderTagMappingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderTagMappingDao, {"guidertagmapping"}, &VQGuiderTagMappingDao::deleteAllWithDB);
} // namespace vqguidertagmappingdao_registration
