#include "members/VQCustomerPointExchangeAmountDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCustomerPointExchangeAmountDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customerpointexchangeamount` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `userId` INTEGER NOT NULL,    `uid` TEXT NOT NULL,"
        "    `pointExchangeAmount` TEXT DEFAULT NULL,    `amountToExchange` TEXT DEFAULT NULL    )"));
    return created;
}

namespace vqcustomerpointexchangeamountdao_registration {
const localschema::CreationRegistration tables("VQCustomerPointExchangeAmountDao", &VQCustomerPointExchangeAmountDao::createTableWithDB);
} // namespace vqcustomerpointexchangeamountdao_registration
