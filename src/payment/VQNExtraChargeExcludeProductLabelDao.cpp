#include "payment/VQNExtraChargeExcludeProductLabelDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNExtraChargeExcludeProductLabelDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNExtraChargeExcludeProductLabel` (    `_ID` TEXT PRIMARY KEY,"
        "    `_paymentCode` TEXT,    `_productLabelUid` TEXT    )"));
    return created;
}

QList<VQNExtraChargeExcludeProductLabel> VQNExtraChargeExcludeProductLabelDao::findAll()
{
    QList<VQNExtraChargeExcludeProductLabel> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(QStringLiteral("VQNExtraChargeExcludeProductLabel")))
            return;
        auto rs = db.executeQuery(
            QStringLiteral("select `_paymentCode`, `_productLabelUid` from `VQNExtraChargeExcludeProductLabel`"));
        while (rs && rs->next())
            rows.append({rs->stringForColumnIndex(0), rs->stringForColumnIndex(1)});
    });
    return rows;
}

bool VQNExtraChargeExcludeProductLabelDao::saveData(const VQNExtraChargeExcludeProductLabel& data, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("insert into `VQNExtraChargeExcludeProductLabel` (`_paymentCode`, `_productLabelUid`) values (?, ?)"),
        data.paymentCode, data.productLabelUid);
}

bool VQNExtraChargeExcludeProductLabelDao::deleteData(const VQNExtraChargeExcludeProductLabel& data, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQNExtraChargeExcludeProductLabel` where `_paymentCode`=?"),
                            data.paymentCode);
}

bool VQNExtraChargeExcludeProductLabelDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQNExtraChargeExcludeProductLabel`"));
}

namespace vqnextrachargeexcludeproductlabeldao_registration {
const localschema::CreationRegistration tables("VQNExtraChargeExcludeProductLabelDao", &VQNExtraChargeExcludeProductLabelDao::createTableWithDB);
} // namespace vqnextrachargeexcludeproductlabeldao_registration
