#include "payment/VQValidateOnlinePaymentDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQValidateOnlinePaymentDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `validate_online_payment` (    `ticketUid` TEXT PRIMARY KEY,"
        "    `paymethod` INTEGER,    `payDatetime` TEXT,    `payAmount` TEXT    )"));
    return created;
}

namespace vqvalidateonlinepaymentdao_registration {
const localschema::CreationRegistration tables("VQValidateOnlinePaymentDao", &VQValidateOnlinePaymentDao::createTableWithDB);
} // namespace vqvalidateonlinepaymentdao_registration
