#include "catalog/VQTypeOptionDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/StoreOptionRecord.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>

namespace {

VQTypeOption::List findWhere(int hideFromClient)
{
    VQTypeOption::List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQTypeOption>(db,
            QStringLiteral("select * from `type_option` where `hideFromClient`=? order by `categoryOrder`"),
            hideFromClient);
    });
    return rows;
}

} // namespace

bool VQTypeOptionDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `type_option` (`categoryUid` TEXT PRIMARY KEY, `categoryOrder` INTEGER DEFAULT 0, "
        "`hideFromEShop` INTEGER DEFAULT 0, `discount` TEXT, `eShopDisplayName` TEXT)"));
    catalogschema::addColumns(
        db, "SyncCategoryOption", {"alter table `type_option` add `hideFromClient` INTEGER DEFAULT 0"});
    return created;
}

VQTypeOption::List VQTypeOptionDao::findAll()
{
    return findWhere(0);
}

VQTypeOption::List VQTypeOptionDao::findHideAll()
{
    return findWhere(1);
}

std::shared_ptr<VQTypeOption> VQTypeOptionDao::findWithTypeUid(std::int64_t categoryUid)
{
    VQTypeOption::List rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQTypeOption>(db,
            QStringLiteral("select * from `type_option` where `categoryUid`=? limit 1"), QString::number(categoryUid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQTypeOptionDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QJsonObject category = json.value(QStringLiteral("sdkCategory")).toObject();
    const QVariant uidValue = storeoptionrecord::bindValue(category.value(QStringLiteral("uid")));
    if (uidValue.isNull())
        return false;
    const QString uid = uidValue.toString();
    const QVariant order = storeoptionrecord::bindValue(json.value(QStringLiteral("categoryOrder")));
    const QVariant hide = storeoptionrecord::bindValue(json.value(QStringLiteral("hideFromEShop")));
    const QVariant name = storeoptionrecord::bindValue(category.value(QStringLiteral("name")));
    const QString discount = QStringLiteral("100");
    const auto count = db.intForQuery(QStringLiteral("select count(1) from `type_option` where `categoryUid`=?"), uid);
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(
            QStringLiteral("insert into `type_option`(`categoryUid`,`categoryOrder`,`hideFromEShop`,"
                           "`discount`,`eShopDisplayName`) values(?,?,?,?,?)"),
            uid, order, hide, discount, name);
    return db.executeUpdate(QStringLiteral("update `type_option` set `categoryOrder`=?,`hideFromEShop`=?,`discount`=?,"
                                           "`eShopDisplayName`=? where `categoryUid`=?"),
        order, hide, discount, name, uid);
}

bool VQTypeOptionDao::deleteAllWithDB(DBConnection& db)
{
    const bool deleted = db.executeUpdate(QStringLiteral("delete from `type_option`"));
    catalogdb::postCategoriesChangedWhenSettled(db);
    return deleted;
}

namespace vqtypeoptiondao_detail {
const localschema::CreationRegistration tables("VQTypeOptionDao", &VQTypeOptionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQTypeOptionDao, {"type_option"}, &VQTypeOptionDao::deleteAllWithDB);
} // namespace vqtypeoptiondao_detail
