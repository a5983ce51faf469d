#include "partners/VQThirdPayRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "payment/pay/VQThirdPayRequest.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

bool VQThirdPayRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdPayRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_rsOrderNo` TEXT    )"));
    return created;
}

bool VQThirdPayRequestDao::saveData(const VQThirdPayRequest& request, DBConnection& db)
{
    // One row per request order number: the partner payment of that order.
    return db.executeUpdate(QStringLiteral("insert or replace into `VQThirdPayRequest`(`_ID`,`_rsOrderNo`) values(?,?)"),
                            QVariantList{request.rsOrderNo, request.rsOrderNo});
}

namespace vqthirdpayrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdPayRequestDao", &VQThirdPayRequestDao::createTableWithDB);
} // namespace vqthirdpayrequestdao_registration
