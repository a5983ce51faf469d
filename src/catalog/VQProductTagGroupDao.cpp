#include "catalog/VQProductTagGroupDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <algorithm>

bool VQProductTagGroupDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `producttaggroup` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT NOT NULL, "
        "`name` TEXT NOT NULL, `groupType` INTEGER NOT NULL DEFAULT 0, `orderIndex` INTEGER NOT NULL DEFAULT 0, "
        "UNIQUE(`uid`))"));
}

QList<std::shared_ptr<VQProductTagGroup>> VQProductTagGroupDao::findAll()
{
    return catalogqueries::rows<VQProductTagGroup>(QStringLiteral("select * from `producttaggroup`"));
}

std::shared_ptr<VQProductTagGroup> VQProductTagGroupDao::findByUid(std::int64_t uid)
{
    return catalogqueries::first<VQProductTagGroup>(
        QStringLiteral("select * from `producttaggroup` where `uid`=? limit 1"), QString::number(uid));
}

QList<std::shared_ptr<VQProductTagGroup>> VQProductTagGroupDao::findAllWithDefaultGroup()
{
    QList<std::shared_ptr<VQProductTagGroup>> groups{
        std::make_shared<VQProductTagGroup>(VQProductTagGroup::defaultGroup())};
    groups.append(findAll());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a->orderIndex < b->orderIndex; });
    return groups;
}

bool VQProductTagGroupDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `producttaggroup`"));
}

namespace vqproducttaggroupdao_registration {
const localschema::CreationRegistration tables("VQProductTagGroupDao", &VQProductTagGroupDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductTagGroupDao, {"producttaggroup"},
                                               &VQProductTagGroupDao::deleteAllWithDB);
} // namespace vqproducttaggroupdao_registration
