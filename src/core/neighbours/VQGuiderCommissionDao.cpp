#include "core/neighbours/VQGuiderCommissionDao.h"

#include "core/DBConnection.h"

bool VQGuiderCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQGuiderCommission`"));
}
