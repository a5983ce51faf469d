#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNExtraChargeExcludeProductCategoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNExtraChargeExcludeProductCategory` (    `_ID` TEXT PRIMARY KEY,"
        "    `_paymentCode` TEXT,    `_productCategoryUid` TEXT    )"));
    return created;
}

QList<VQNExtraChargeExcludeProductCategory> VQNExtraChargeExcludeProductCategoryDao::findAll()
{
    QList<VQNExtraChargeExcludeProductCategory> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(QStringLiteral("VQNExtraChargeExcludeProductCategory")))
            return;
        auto rs = db.executeQuery(
            QStringLiteral("select `_paymentCode`, `_productCategoryUid` from `VQNExtraChargeExcludeProductCategory`"));
        while (rs && rs->next())
            rows.append({rs->stringForColumnIndex(0), rs->stringForColumnIndex(1)});
    });
    return rows;
}

bool VQNExtraChargeExcludeProductCategoryDao::saveData(const VQNExtraChargeExcludeProductCategory& data, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("insert into `VQNExtraChargeExcludeProductCategory` (`_paymentCode`, `_productCategoryUid`) values (?, ?)"),
        data.paymentCode, data.productCategoryUid);
}

bool VQNExtraChargeExcludeProductCategoryDao::deleteData(const VQNExtraChargeExcludeProductCategory& data, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQNExtraChargeExcludeProductCategory` where `_paymentCode`=?"),
                            data.paymentCode);
}

bool VQNExtraChargeExcludeProductCategoryDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQNExtraChargeExcludeProductCategory`"));
}

namespace vqnextrachargeexcludeproductcategorydao_registration {
const localschema::CreationRegistration tables("VQNExtraChargeExcludeProductCategoryDao", &VQNExtraChargeExcludeProductCategoryDao::createTableWithDB);
} // namespace vqnextrachargeexcludeproductcategorydao_registration
