#include "payment/VQUserFixedPaymethodDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "payment/PaymentQueries.h"
#include "payment/VQUserFixedPaymethod.h"

#include <QString>

bool VQUserFixedPaymethodDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `userfixedpaymethod` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT NOT NULL UNIQUE DEFAULT '0',    `code` INTEGER NOT NULL UNIQUE,"
        "    `name` TEXT NOT NULL,    `showInClient` INTEGER NOT NULL DEFAULT 1,"
        "    `useForRecharge` INTEGER NOT NULL DEFAULT 1,    `surcharge` TEXT DEFAULT NULL,"
        "    `orderNum` INTEGER DEFAULT NULL,    `enable` INTEGER NOT NULL,"
        "    `datetime` TEXT DEFAULT NULL    )"));
    return created;
}

QList<std::shared_ptr<VQUserFixedPaymethod>> VQUserFixedPaymethodDao::findAll()
{
    return paymentqueries::rows<VQUserFixedPaymethod>(QStringLiteral("select * from `userfixedpaymethod`"));
}

std::shared_ptr<VQUserFixedPaymethod> VQUserFixedPaymethodDao::findByUid(std::int64_t uid)
{
    return paymentqueries::first<VQUserFixedPaymethod>(
        QStringLiteral("select * from `userfixedpaymethod` where `uid`=? limit 1"), QString::number(uid));
}

bool VQUserFixedPaymethodDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `userfixedpaymethod`"));
}

namespace vquserfixedpaymethoddao_registration {
const localschema::CreationRegistration tables("VQUserFixedPaymethodDao", &VQUserFixedPaymethodDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserFixedPaymethodDao, {"userfixedpaymethod"},
                                               &VQUserFixedPaymethodDao::deleteAllWithDB);
} // namespace vquserfixedpaymethoddao_registration
