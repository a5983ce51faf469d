#include "staff/VQGuiderTagDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQGuiderTagDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `guidertag` (`id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, `uid` TEXT, `name` TEXT, `orderIndex` INTEGER)"));
}

bool VQGuiderTagDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `guidertag`"));
}

namespace vqguidertagdao_registration {
const localschema::CreationRegistration tables("VQGuiderTagDao", &VQGuiderTagDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderTagDao, {"guidertag"}, &VQGuiderTagDao::deleteAllWithDB);
} // namespace vqguidertagdao_registration
