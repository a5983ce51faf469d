#include "payment/VQCustomPayMethodDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "payment/PaymentQueries.h"
#include "payment/VQCustomPayMethod.h"

#include <QSet>

bool VQCustomPayMethodDao::createTableWithDB(DBConnection& db)
{
    // `datetime` is no unique key: two methods changed in the same second, or
    // sent without a time, must both be kept.
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `custom_pay_method` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT DEFAULT 0,    `code` INTEGER DEFAULT 0,    `name` TEXT DEFAULT 0,"
        "    `enable` INTEGER DEFAULT 1,    `datetime` TEXT DEFAULT 0    )"));
    (void)alterTableWithUseForRecharge(db);
    (void)alterTableWithOrderNum(db);
    (void)alterTableWithSurcharge(db);
    return created;
}

bool VQCustomPayMethodDao::alterTableWithUseForRecharge(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `useForRecharge` INTEGER DEFAULT 0"), db);
}

bool VQCustomPayMethodDao::alterTableWithOrderNum(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `orderNum` INTEGER DEFAULT NULL"), db);
}

bool VQCustomPayMethodDao::alterTableWithSurcharge(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `surcharge` TEXT DEFAULT 0"), db);
}

QList<std::shared_ptr<VQCustomPayMethod>> VQCustomPayMethodDao::findAll()
{
    return distinctDatas(
        paymentqueries::rows<VQCustomPayMethod>(QStringLiteral("select * from `custom_pay_method` where `enable`=1")));
}

QList<std::shared_ptr<VQCustomPayMethod>> VQCustomPayMethodDao::findAllUseForRecharge()
{
    return distinctDatas(paymentqueries::rows<VQCustomPayMethod>(
        QStringLiteral("select * from `custom_pay_method` where `enable`=1 and `useForRecharge`=1")));
}

std::shared_ptr<VQCustomPayMethod> VQCustomPayMethodDao::findByCode(std::int32_t code)
{
    return paymentqueries::first<VQCustomPayMethod>(
        QStringLiteral("select * from `custom_pay_method` where `code`=? limit 1"), QString::number(code));
}

QList<std::shared_ptr<VQCustomPayMethod>>
VQCustomPayMethodDao::distinctDatas(const QList<std::shared_ptr<VQCustomPayMethod>>& datas)
{
    QList<std::shared_ptr<VQCustomPayMethod>> result;
    QSet<std::int64_t> seen;
    for (const auto& method : datas) {
        if (!method || seen.contains(method->uid))
            continue;
        seen.insert(method->uid);
        result.append(method);
    }
    return result;
}

bool VQCustomPayMethodDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `custom_pay_method`"));
}

namespace vqcustompaymethoddao_registration {
const localschema::CreationRegistration tables("VQCustomPayMethodDao", &VQCustomPayMethodDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCustomPayMethodDao, {"custom_pay_method"},
                                               &VQCustomPayMethodDao::deleteAllWithDB);
} // namespace vqcustompaymethoddao_registration
