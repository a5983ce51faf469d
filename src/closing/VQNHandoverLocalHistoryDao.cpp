#include "closing/VQNHandoverLocalHistoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"

#include <QString>

bool VQNHandoverLocalHistoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNHandoverLocalHistory` (    `_ID` TEXT PRIMARY KEY,"
        "    `_cashierUid` TEXT,    `_cashierLoginDateTime` TIMESTAMP,"
        "    `_cashierLogoutDateTime` TIMESTAMP,    `_totalQuantity` TEXT,    `_orderTypesUid` TEXT,"
        "    `_totalInCome` TEXT,    `_inComeUid` TEXT,    `_totalAmount` TEXT,    `_paymentsUid` TEXT,"
        "    `_totalCashAmount` TEXT,    `_cashsUid` TEXT,    `_totalRechargeAmount` TEXT,"
        "    `_rechargesUid` TEXT,    `_totalPassProductAmount` TEXT,    `_passProductsUid` TEXT,"
        "    `_reservationDepositAmount` TEXT,    `_reservationDepositUid` TEXT,"
        "    `_prepaidCardAmount` TEXT,    `_prepaidCardUid` TEXT,    `_memberUpGradeAmount` TEXT,"
        "    `_memberUpGradeUid` TEXT,    `_sent` INTEGER,    `_revolvingAmount` TEXT    )"));
    return created;
}

QList<VQNHandoverLocalHistoryDao::UnsentHandover> VQNHandoverLocalHistoryDao::findAllUnsent()
{
    QList<UnsentHandover> found;
    VQDatabase::inDatabase([&found](DBConnection& db) {
        // A data folder that never stored a handover may lack the table.
        if (!db.tableExists(QStringLiteral("VQNHandoverLocalHistory")))
            return;
        auto rs = db.executeQuery(QStringLiteral(
            "select `_cashierUid`,`_cashierLoginDateTime`,`_cashierLogoutDateTime`,`_revolvingAmount` from "
            "`VQNHandoverLocalHistory` where `_sent`=0 order by `_cashierLoginDateTime` desc"));
        while (rs && rs->next()) {
            UnsentHandover record;
            record.cashierUid = rs->stringForColumn(QStringLiteral("_cashierUid"));
            record.cashierLoginDateTime = rs->dateForColumn(QStringLiteral("_cashierLoginDateTime"));
            record.cashierLogoutDateTime = rs->dateForColumn(QStringLiteral("_cashierLogoutDateTime"));
            record.revolvingAmount = rs->stringForColumn(QStringLiteral("_revolvingAmount"));
            found.append(record);
        }
    });
    return found;
}

bool VQNHandoverLocalHistoryDao::markSentByCashierUid(const QString& cashierUid,
                                                      const QDateTime& cashierLoginDateTime, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `VQNHandoverLocalHistory` set `_sent`=1 where `_cashierUid`=? "
                                           "and `_cashierLoginDateTime`=?"),
                            cashierUid, cashierLoginDateTime);
}

namespace vqnhandoverlocalhistorydao_registration {
const localschema::CreationRegistration tables("VQNHandoverLocalHistoryDao", &VQNHandoverLocalHistoryDao::createTableWithDB);
} // namespace vqnhandoverlocalhistorydao_registration
