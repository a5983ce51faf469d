#include "catalog/VQCaseProductDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

bool VQCaseProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `case_product` (`uid` TEXT PRIMARY KEY, `case_product_uid` TEXT, "
        "`case_item_product_uid` TEXT, `case_item_product_quantity` TEXT)"));
    // Each fails quietly once its column is there.
    (void)VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `case_product` add `caseProductUnitUid` TEXT DEFAULT NULL"), db);
    (void)VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `case_product` add `caseItemProductUnitUid` TEXT DEFAULT NULL"), db);
    return created;
}

VQCaseProductDao::List VQCaseProductDao::findAll()
{
    List rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQCaseProduct>(db, QStringLiteral("select `uid`,`case_product_uid`,`case_item_product_uid`,"
                                                             "`case_item_product_quantity` from `case_product`"));
    });
    return rows;
}

std::optional<VQCaseProductDao::List> VQCaseProductDao::findByProductUid(std::int64_t caseProductUid)
{
    if (caseProductUid == 0)
        return std::nullopt;
    List rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQCaseProduct>(db, QStringLiteral("select * from `case_product` where `case_product_uid`=?"),
                                          QString::number(caseProductUid));
    });
    return rows;
}

bool VQCaseProductDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString uid = foundation::textValue(json.value(QStringLiteral("uid")));
    const QString caseProductUid = foundation::textValue(json.value(QStringLiteral("caseProductUid")));
    const QString itemUid = foundation::textValue(json.value(QStringLiteral("caseItemProductUid")));
    const QString quantity = foundation::textValue(json.value(QStringLiteral("caseItemProductQuantity")));
    // Without its identity a relation could never be updated or deleted again.
    if (uid.isEmpty())
        return false;
    const auto count = db.intForQuery(QStringLiteral("select count(1) from `case_product` where `uid`=?"), uid);
    if (!count)
        return false;
    if (*count <= 0) {
        return db.executeUpdate(QStringLiteral("insert into `case_product`(`uid`,`case_product_uid`,"
                                               "`case_item_product_uid`,`case_item_product_quantity`) values(?,?,?,?)"),
                                uid, caseProductUid, itemUid, quantity);
    }
    return db.executeUpdate(QStringLiteral("update `case_product` set `case_product_uid`=?, `case_item_product_uid`=?, "
                                           "`case_item_product_quantity`=? where `uid`=?"),
                            caseProductUid, itemUid, quantity, uid);
}

bool VQCaseProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `case_product`"));
}

bool VQCaseProductDao::deleteByUid(const QString& uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `case_product` where `uid`=?"), uid);
}

bool VQCaseProductDao::savePushedJsonArray(const QJsonArray& objects)
{
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const QJsonValue& object : objects) {
            if (object.isObject() && !saveJsonData(object.toObject(), db)) {
                rollback = true;
                return;
            }
        }
    });
}

bool VQCaseProductDao::deletePushedUids(const QJsonArray& uids)
{
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const QJsonValue& uid : uids) {
            if (!deleteByUid(foundation::textValue(uid), db)) {
                rollback = true;
                return;
            }
        }
    });
}

namespace vqcaseproductdao_registration {
const localschema::CreationRegistration tables("VQCaseProductDao", &VQCaseProductDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCaseProductDao, {"case_product"},
                                               &VQCaseProductDao::deleteAllWithDB);
} // namespace vqcaseproductdao_registration
