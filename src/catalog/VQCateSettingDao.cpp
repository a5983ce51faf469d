#include "catalog/VQCateSettingDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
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

namespace vqcatesettingdao_detail {
const localschema::CreationRegistration tables("VQCateSettingDao", &VQCateSettingDao::createTableWithDB);
}
