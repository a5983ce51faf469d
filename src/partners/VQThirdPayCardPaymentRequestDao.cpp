#include "partners/VQThirdPayCardPaymentRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdPayCardPaymentRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdPayCardPaymentRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_rsOrderNo` TEXT    )"));
    return created;
}

namespace vqthirdpaycardpaymentrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdPayCardPaymentRequestDao", &VQThirdPayCardPaymentRequestDao::createTableWithDB);
} // namespace vqthirdpaycardpaymentrequestdao_registration
