#include "payment/VQPayMethodSortingDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "payment/PaymentQueries.h"
#include "payment/VQPayMethodSorting.h"

#include <QString>

bool VQPayMethodSortingDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQPayMethodSorting` (    `_ID` TEXT PRIMARY KEY,"
        "    `_payMethodCode` INTEGER,    `_payMethodOrder` INTEGER,    `_hidden` INTEGER    )"));
    return created;
}

QList<std::shared_ptr<VQPayMethodSorting>> VQPayMethodSortingDao::findAll()
{
    return paymentqueries::rows<VQPayMethodSorting>(QStringLiteral("select * from `VQPayMethodSorting`"));
}

bool VQPayMethodSortingDao::saveData(const VQPayMethodSorting& data, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("insert into `VQPayMethodSorting` (`_payMethodCode`, `_payMethodOrder`, `_hidden`) values (?, ?, ?)"),
        QVariantList{data.payMethodCode, data.payMethodOrder, data.hidden});
}

bool VQPayMethodSortingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQPayMethodSorting`"));
}

namespace vqpaymethodsortingdao_registration {
const localschema::CreationRegistration tables("VQPayMethodSortingDao", &VQPayMethodSortingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPayMethodSortingDao, {"VQPayMethodSorting"},
                                               &VQPayMethodSortingDao::deleteAllWithDB);
} // namespace vqpaymethodsortingdao_registration
