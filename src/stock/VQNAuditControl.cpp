#include "stock/VQNAuditControl.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAuditStore, "ledrix.stock.audit")

void VQNAuditControl::addAuditModifyStockWithProductUid(const QString& productUid,
                                                        const platform::Decimal& modifyStock,
                                                        const QString& productUnitUid)
{
    // One row per product: the newest estimate replaces the earlier one.
    const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !db.executeUpdate(QStringLiteral("delete from `audit_modify_stock` where `product_uid_str` = ?"),
                                     productUid)
                   || !db.executeUpdate(QStringLiteral("insert into `audit_modify_stock` "
                                                       "(`product_uid_str`, `modify_stock`, `product_unit_uid_str`) "
                                                       "values (?, ?, ?)"),
                                        productUid, modifyStock.stringValue(), productUnitUid);
    });
    if (!committed)
        qCWarning(lcAuditStore) << "estimate of product" << productUid << "was not stored";
}

void VQNAuditControl::removeFromAuditModifyStockWithProductUid(const QString& productUid)
{
    bool removed = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        removed = db.executeUpdate(QStringLiteral("delete from `audit_modify_stock` where `product_uid_str` = ?"),
                                   productUid);
    });
    if (!removed)
        qCWarning(lcAuditStore) << "estimate of product" << productUid << "was not removed";
}

void VQNAuditControl::removeAll()
{
    bool removed = false;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { removed = db.executeUpdate(QStringLiteral("delete from `audit_modify_stock`")); });
    if (!removed)
        qCWarning(lcAuditStore) << "stored estimates were not deleted";
}

QMap<QString, VQNAuditControl::AuditModifyStock> VQNAuditControl::findAll()
{
    QMap<QString, AuditModifyStock> found;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select * from `audit_modify_stock` order by `rid`"));
        while (rs && rs->next()) {
            AuditModifyStock stock;
            stock.modifyStock = platform::Decimal::fromString(rs->stringForColumn(QStringLiteral("modify_stock")));
            stock.productUnitUid = rs->stringForColumn(QStringLiteral("product_unit_uid_str"));
            found.insert(rs->stringForColumn(QStringLiteral("product_uid_str")), stock);
        }
    });
    return found;
}
