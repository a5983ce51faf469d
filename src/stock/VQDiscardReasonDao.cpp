#include "stock/VQDiscardReasonDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

bool VQDiscardReasonDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `discard_reason` (    `uid` TEXT PRIMARY KEY,"
                                           "    `detail` TEXT,    `enable` INTEGER DEFAULT 0    )"));
}

QList<std::shared_ptr<VQDiscardReason>> VQDiscardReasonDao::findAll()
{
    QList<std::shared_ptr<VQDiscardReason>> reasons;
    VQDatabase::inDatabase([&](DBConnection& db) {
        reasons = fetchEntity<VQDiscardReason>(db, QStringLiteral("select * from `discard_reason` where `enable`=1"));
    });
    return reasons;
}

std::shared_ptr<VQDiscardReason> VQDiscardReasonDao::findByUid(std::int64_t uid)
{
    QList<std::shared_ptr<VQDiscardReason>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQDiscardReason>(
            db, QStringLiteral("select * from `discard_reason` where `uid`=? and `enable`=1 limit 1"),
            QString::number(uid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQDiscardReasonDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `discard_reason`"));
}

namespace vqdiscardreasondao_registration {
const localschema::CreationRegistration tables("VQDiscardReasonDao", &VQDiscardReasonDao::createTableWithDB);
} // namespace vqdiscardreasondao_registration
