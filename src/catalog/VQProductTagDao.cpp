#include "catalog/VQProductTagDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQProductTagDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `producttag` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT NOT NULL, "
        "`name` TEXT NOT NULL, `orderIndex` TEXT NOT NULL, `groupUid` TEXT DEFAULT 0, UNIQUE(`uid`))"));
}

QList<std::shared_ptr<VQProductTag>> VQProductTagDao::findAll()
{
    return catalogqueries::rows<VQProductTag>(QStringLiteral("select * from `producttag`"));
}

std::shared_ptr<VQProductTag> VQProductTagDao::findByUid(std::int64_t uid)
{
    return catalogqueries::first<VQProductTag>(QStringLiteral("select * from `producttag` where `uid`=? limit 1"),
                                               QString::number(uid));
}

QList<std::shared_ptr<VQProductTag>> VQProductTagDao::findByGroupUid(std::int64_t groupUid)
{
    return catalogqueries::rows<VQProductTag>(QStringLiteral("select * from `producttag` where `groupUid`=?"),
                                              QString::number(groupUid));
}

bool VQProductTagDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `producttag`"));
}

namespace vqproducttagdao_registration {
const localschema::CreationRegistration tables("VQProductTagDao", &VQProductTagDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductTagDao, {"producttag"},
                                               &VQProductTagDao::deleteAllWithDB);
} // namespace vqproducttagdao_registration
