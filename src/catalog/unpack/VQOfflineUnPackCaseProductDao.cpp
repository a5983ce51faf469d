#include "catalog/unpack/VQOfflineUnPackCaseProductDao.h"

#include "catalog/VQUnPackCaseProductRequestModel.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDBUpdateManager.h"

namespace vqofflineunpack_detail {

QList<VQOfflineUnpackRecord> read(DBConnection& db, const QString& table)
{
    QList<VQOfflineUnpackRecord> records;
    // The table name is one of the two fixed names of this file.
    if (auto rs = db.executeQuery(QStringLiteral("select `_productUid`, `_atLeastNeedCaseItemProductStock` from `%1`").arg(table))) {
        while (rs->next()) {
            VQOfflineUnpackRecord record;
            record.productUid = rs->stringForColumnIndex(0);
            record.atLeastNeedCaseItemProductStock = rs->stringForColumnIndex(1).toDouble();
            records << record;
        }
    }
    return records;
}

} // namespace vqofflineunpack_detail

bool VQOfflineUnPackCaseProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQOfflineUnPackCaseProduct` (    `_ID` TEXT PRIMARY KEY,    `_orderUid` TEXT,"
        "    `_productUid` TEXT    )"));
    (void)alterTableWithAtLeastNeedCaseItemProductStock(db);
    return created;
}

bool VQOfflineUnPackCaseProductDao::alterTableWithAtLeastNeedCaseItemProductStock(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `VQOfflineUnPackCaseProduct` add `_atLeastNeedCaseItemProductStock` text DEFAULT 0"),
        db);
}

bool VQOfflineUnPackCaseProductDao::saveData(const VQOfflineUnpackRecord& record, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("insert into `VQOfflineUnPackCaseProduct`(`_orderUid`,`_productUid`,"
                                           "`_atLeastNeedCaseItemProductStock`) values(?,?,?)"),
                            QVariant(), record.productUid,
                            VQUnPackCaseProductRequestModel::stockText(record.atLeastNeedCaseItemProductStock));
}

QList<VQOfflineUnpackRecord> VQOfflineUnPackCaseProductDao::findAll(DBConnection& db)
{
    return vqofflineunpack_detail::read(db, QStringLiteral("VQOfflineUnPackCaseProduct"));
}

bool VQOfflineUnPackCaseProductDao::deleteWithProductUid(const QString& productUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQOfflineUnPackCaseProduct` where `_productUid`=?"), productUid);
}

bool VQOfflineUnPackCaseProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQOfflineUnPackCaseProduct`"));
}

bool VQOfflineRequestUnpackApiFailObjectDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQOfflineRequestUnpackApiFailObject` (    `_ID` TEXT PRIMARY KEY,"
        "    `_productUid` TEXT    )"));
    (void)alterTableWithAtLeastNeedCaseItemProductStock(db);
    return created;
}

bool VQOfflineRequestUnpackApiFailObjectDao::alterTableWithAtLeastNeedCaseItemProductStock(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral(
            "alter table `VQOfflineRequestUnpackApiFailObject` add `_atLeastNeedCaseItemProductStock` text DEFAULT 0"),
        db);
}

bool VQOfflineRequestUnpackApiFailObjectDao::saveData(const VQOfflineUnpackRecord& record, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("insert into `VQOfflineRequestUnpackApiFailObject`(`_productUid`, "
                                           "`_atLeastNeedCaseItemProductStock`) values(?,?)"),
                            record.productUid,
                            VQUnPackCaseProductRequestModel::stockText(record.atLeastNeedCaseItemProductStock));
}

QList<VQOfflineUnpackRecord> VQOfflineRequestUnpackApiFailObjectDao::findAll(DBConnection& db)
{
    return vqofflineunpack_detail::read(db, QStringLiteral("VQOfflineRequestUnpackApiFailObject"));
}

bool VQOfflineRequestUnpackApiFailObjectDao::deleteWithProductUid(const QString& productUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQOfflineRequestUnpackApiFailObject` where `_productUid`=?"),
                            productUid);
}

bool VQOfflineRequestUnpackApiFailObjectDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQOfflineRequestUnpackApiFailObject`"));
}
