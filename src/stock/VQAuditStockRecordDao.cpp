#include "stock/VQAuditStockRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "stock/VQAuditStockRecord.h"

#include <QString>

bool VQAuditStockRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `audit_stock_record` ("
        "    `productUid` TEXT PRIMARY KEY,"
        "    `isAuditStock` INTEGER DEFAULT 0,"
        "    `stock` TEXT DEFAULT '0',"
        "    `auditStock` TEXT DEFAULT '0'"
        "    )"));
    alterTableWithProductUnitUid(db);
    return created;
}

bool VQAuditStockRecordDao::alterTableWithProductUnitUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `audit_stock_record` add `productUnitUid` text DEFAULT 0"), db);
}

bool VQAuditStockRecordDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `audit_stock_record`"));
}

bool VQAuditStockRecordDao::saveData(const VQAuditStockRecord& record, DBConnection& db)
{
    const QString uid = QString::number(record.productUid);
    const auto rows = db.intForQuery(QStringLiteral("select count(*) from `audit_stock_record` where `productUid`=?"), uid);
    if (!rows)
        return false;
    const QString stock = record.stock.isNaN() ? QStringLiteral("0") : record.stock.stringValue();
    const QString auditStock = record.auditStock.isNaN() ? QStringLiteral("0") : record.auditStock.stringValue();
    const QString unit = QString::number(record.productUnitUid);
    if (*rows > 0) {
        return db.executeUpdate(QStringLiteral("update `audit_stock_record` set `isAuditStock`=?, `stock`=?, "
                                               "`auditStock`=?, `productUnitUid`=? where `productUid`=?"),
                                static_cast<qint64>(record.isAuditStock), stock, auditStock, unit, uid);
    }
    return db.executeUpdate(QStringLiteral("insert into `audit_stock_record` (`productUid`, `isAuditStock`, `stock`, "
                                           "`auditStock`, `productUnitUid`) values (?, ?, ?, ?, ?)"),
                            uid, static_cast<qint64>(record.isAuditStock), stock, auditStock, unit);
}

bool VQAuditStockRecordDao::deleteFromProductUid(std::int64_t productUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `audit_stock_record` where `productUid`=?"),
                            QString::number(productUid));
}

namespace vqauditstockrecorddao_registration {
const localschema::CreationRegistration tables("VQAuditStockRecordDao", &VQAuditStockRecordDao::createTableWithDB);
} // namespace vqauditstockrecorddao_registration
