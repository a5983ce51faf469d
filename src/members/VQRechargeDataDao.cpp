#include "members/VQRechargeDataDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QVariant>
#include <QVariantList>

bool VQRechargeDataDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `VQRechargeData` (    `_ID` TEXT PRIMARY KEY,    `_uid` TEXT,    `_account` TEXT,    "
        "`_password` TEXT,    `_payMethod` TEXT,    `_customerUid` TEXT,    `_cashierUid` TEXT,    `_datetime` TIMESTAMP,"
        "    `_rechargeMoney` TEXT,    `_giftMoney` TEXT,    `_guiderUid` TEXT,    `_chargeRuleUid` TEXT,    `_code` TEXT,"
        "    `_payMethodCode` TEXT,    `_rechargeType` INTEGER,    `_isRefundCard` INTEGER,    `_rechargeChannelCode` "
        "INTEGER    )"));
}

bool VQRechargeDataDao::saveData(const VQRechargeData& d, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("insert into `VQRechargeData`(`_uid`,`_account`,`_password`,`_payMethod`,`_customerUid`,"
                       "`_cashierUid`,`_datetime`,`_rechargeMoney`,`_giftMoney`,`_guiderUid`,`_chargeRuleUid`,`_code`,"
                       "`_payMethodCode`,`_rechargeType`,`_isRefundCard`,`_rechargeChannelCode`) "
                       "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        QVariantList{d.uid, d.account, QVariant(), d.payMethod, d.customerUid, d.cashierUid, d.datetime,
                     d.rechargeMoney, d.giftMoney, d.guiderUid, d.chargeRuleUid, d.code, d.payMethodCode,
                     d.rechargeType, d.isRefundCard, d.rechargeChannelCode});
}

QList<std::shared_ptr<VQRechargeData>> VQRechargeDataDao::findAllWithDB(DBConnection& db)
{
    QList<std::shared_ptr<VQRechargeData>> all;
    auto rs = db.executeQuery(QStringLiteral("select * from `VQRechargeData`"));
    while (rs && rs->next()) {
        auto d = std::make_shared<VQRechargeData>();
        d->uid = rs->stringForColumn(QStringLiteral("_uid"));
        d->account = rs->stringForColumn(QStringLiteral("_account"));
        d->payMethod = rs->stringForColumn(QStringLiteral("_payMethod"));
        d->customerUid = rs->stringForColumn(QStringLiteral("_customerUid"));
        d->cashierUid = rs->stringForColumn(QStringLiteral("_cashierUid"));
        d->datetime = rs->dateForColumn(QStringLiteral("_datetime"));
        d->rechargeMoney = rs->stringForColumn(QStringLiteral("_rechargeMoney"));
        d->giftMoney = rs->stringForColumn(QStringLiteral("_giftMoney"));
        d->guiderUid = rs->stringForColumn(QStringLiteral("_guiderUid"));
        d->chargeRuleUid = rs->stringForColumn(QStringLiteral("_chargeRuleUid"));
        d->code = rs->stringForColumn(QStringLiteral("_code"));
        d->payMethodCode = rs->stringForColumn(QStringLiteral("_payMethodCode"));
        d->rechargeType = rs->intForColumn(QStringLiteral("_rechargeType"));
        d->isRefundCard = rs->intForColumn(QStringLiteral("_isRefundCard"));
        d->rechargeChannelCode = rs->intForColumn(QStringLiteral("_rechargeChannelCode"));
        all.append(d);
    }
    return all;
}

bool VQRechargeDataDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQRechargeData`"));
}

namespace vqrechargedatadao_registration {
const localschema::CreationRegistration tables("VQRechargeDataDao", &VQRechargeDataDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQRechargeDataDao, {"VQRechargeData"},
                                               &VQRechargeDataDao::deleteAllWithDB);
} // namespace vqrechargedatadao_registration
