#include "core/neighbours/VQSchemeCommissionDao.h"

#include "core/DBConnection.h"

bool VQSchemeCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQSchemeCommission`"));
}
