#include "payment/VQPayMethodSwitchDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "payment/PaymentQueries.h"
#include "payment/VQPayMethodSwitch.h"

bool VQPayMethodSwitchDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `pay_method_switch` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `payMethod` TEXT DEFAULT 0,    `payMethodCode` INTEGER DEFAULT 0,"
        "    `enable` INTEGER DEFAULT 1    )"));
    (void)alterTableWithShowName(db);
    return created;
}

bool VQPayMethodSwitchDao::alterTableWithShowName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `pay_method_switch` add `showName` TEXT DEFAULT 0"), db);
}

QList<std::shared_ptr<VQPayMethodSwitch>> VQPayMethodSwitchDao::findAll()
{
    return paymentqueries::rows<VQPayMethodSwitch>(QStringLiteral("select * from `pay_method_switch` where `enable`=1"));
}

std::shared_ptr<VQPayMethodSwitch> VQPayMethodSwitchDao::findByPayMethodCode(std::int32_t code)
{
    return paymentqueries::first<VQPayMethodSwitch>(
        QStringLiteral("select * from `pay_method_switch` where `enable`=1 and `payMethodCode`=? limit 1"),
        QString::number(code));
}

bool VQPayMethodSwitchDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `pay_method_switch`"));
}

namespace vqpaymethodswitchdao_registration {
const localschema::CreationRegistration tables("VQPayMethodSwitchDao", &VQPayMethodSwitchDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPayMethodSwitchDao, {"pay_method_switch"},
                                               &VQPayMethodSwitchDao::deleteAllWithDB);
} // namespace vqpaymethodswitchdao_registration
