#include "payment/VQIBoxPayConfigDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "payment/PaymentQueries.h"
#include "payment/VQIBoxPayConfig.h"

#include <QString>

bool VQIBoxPayConfigDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `box_pay_config` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `appCode` TEXT DEFAULT '0',    `tpfUrl` TEXT DEFAULT '0',    `apiKey` TEXT DEFAULT '0',"
        "    `md5key` TEXT DEFAULT '0',    `callbackUrl` TEXT DEFAULT '0'    )"));
    return created;
}

QList<std::shared_ptr<VQIBoxPayConfig>> VQIBoxPayConfigDao::findAll()
{
    return paymentqueries::rows<VQIBoxPayConfig>(QStringLiteral("select * from `box_pay_config`"));
}

namespace vqiboxpayconfigdao_registration {
const localschema::CreationRegistration tables("VQIBoxPayConfigDao", &VQIBoxPayConfigDao::createTableWithDB);
} // namespace vqiboxpayconfigdao_registration
