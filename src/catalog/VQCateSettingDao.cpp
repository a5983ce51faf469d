#include "catalog/VQCateSettingDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQCateSettingDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `cate_setting` (`rid` INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "`productUid` TEXT, `canSelfHelp` TEXT, `printerUids` TEXT)"));
    catalogschema::addColumns(db, "SyncCate",
                              {"alter table `cate_setting` add `sellState` INTEGER DEFAULT 0",
                               "alter table `cate_setting` add `isWeighing` INTEGER DEFAULT 0",
                               "alter table `cate_setting` add `labelPrinterUids` text"});
    return created;
}

std::shared_ptr<VQCateSetting> VQCateSettingDao::findByProductUid(std::int64_t productUid, DBConnection& db)
{
    const auto rows = fetchEntity<VQCateSetting>(
        db, QStringLiteral("select * from `cate_setting` where `productUid`=? limit 1"), QString::number(productUid));
    return rows.isEmpty() ? nullptr : rows.first();
}

std::shared_ptr<VQCateSetting> VQCateSettingDao::findByProductUid(std::int64_t productUid)
{
    std::shared_ptr<VQCateSetting> setting;
    catalogdb::read([&](DBConnection& db) { setting = findByProductUid(productUid, db); });
    return setting;
}

QList<std::shared_ptr<VQCateSetting>> VQCateSettingDao::findAll()
{
    QList<std::shared_ptr<VQCateSetting>> rows;
    catalogdb::read(
        [&](DBConnection& db) { rows = fetchEntity<VQCateSetting>(db, QStringLiteral("select * from `cate_setting`")); });
    return rows;
}

bool VQCateSettingDao::canSelfHelp(std::int64_t productUid)
{
    const auto setting = findByProductUid(productUid);
    return setting && setting->canSelfHelp != 0;
}

bool VQCateSettingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `cate_setting`"));
}

namespace vqcatesettingdao_detail {
const localschema::CreationRegistration tables("VQCateSettingDao", &VQCateSettingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCateSettingDao, {"cate_setting"},
                                               &VQCateSettingDao::deleteAllWithDB);
} // namespace vqcatesettingdao_detail
