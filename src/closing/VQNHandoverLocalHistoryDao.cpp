#include "closing/VQNHandoverLocalHistoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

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

namespace vqnhandoverlocalhistorydao_registration {
const localschema::CreationRegistration tables("VQNHandoverLocalHistoryDao", &VQNHandoverLocalHistoryDao::createTableWithDB);
} // namespace vqnhandoverlocalhistorydao_registration
