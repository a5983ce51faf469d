#include "core/neighbours/VQCommissionForManualDao.h"

#include "core/DBConnection.h"

bool VQCommissionForManualDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQCommissionForManual`"));
}
