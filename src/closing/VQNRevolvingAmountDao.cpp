#include "closing/VQNRevolvingAmountDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQNRevolvingAmountDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `revolving_amount` (`id` INTEGER PRIMARY KEY "
                                           "AUTOINCREMENT, `cashierUid` TEXT, `amount` TEXT)"));
}

bool VQNRevolvingAmountDao::saveData(const VQNRevolvingAmount& data, std::int64_t cashierUid, DBConnection& db)
{
    const QString uid = QString::number(cashierUid);
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `revolving_amount` where `cashierUid`=?"), uid);
    if (!count)
        return false;
    if (*count > 0)
        return db.executeUpdate(QStringLiteral("update `revolving_amount` set `amount`=? where `cashierUid`=?"),
                                data.amount, uid);
    return db.executeUpdate(QStringLiteral("insert into `revolving_amount`(`cashierUid`,`amount`) values(?,?)"), uid,
                            data.amount);
}

std::shared_ptr<VQNRevolvingAmount> VQNRevolvingAmountDao::findByCashierUid(std::int64_t cashierUid)
{
    std::shared_ptr<VQNRevolvingAmount> found;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `cashierUid`,`amount` from `revolving_amount` where "
                                                 "`cashierUid`=? limit 1"),
                                  QString::number(cashierUid));
        if (rs && rs->next()) {
            found = std::make_shared<VQNRevolvingAmount>();
            found->cashierUid = uidForColumn(*rs, QStringLiteral("cashierUid"));
            found->amount = decimalForColumn(*rs, QStringLiteral("amount"));
        }
    });
    return found;
}

bool VQNRevolvingAmountDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `revolving_amount`"));
}

namespace vqnrevolvingamountdao_registration {
const localschema::CreationRegistration tables("VQNRevolvingAmountDao", &VQNRevolvingAmountDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQNRevolvingAmountDao, {"revolving_amount"},
                                               &VQNRevolvingAmountDao::deleteAllWithDB);
} // namespace vqnrevolvingamountdao_registration
