#include "core/options/VQUserOptionExtDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQUserOptionExt.h"

namespace vquseroptionextdao_detail {

const QStringList& extCarriedColumns()
{
    static const QStringList columns = {
        QStringLiteral("preTicketPrinterTemplate"),
        QStringLiteral("preTicketPrinterTemplate80"),
        QStringLiteral("selectedPreTicketPrinterTemplate"),
        QStringLiteral("selectedDeliveryPrinterTemplate"),
        QStringLiteral("deliveryPrinterTemplate"),
        QStringLiteral("deliveryPrinterTemplate80"),
        QStringLiteral("selectedReservePrinterTemplate"),
        QStringLiteral("reservePrinterTemplate"),
        QStringLiteral("reservePrinterTemplate80"),
        QStringLiteral("reservePrinterTemplate110"),
    };
    return columns;
}

} // namespace vquseroptionextdao_detail


bool VQUserOptionExtDao::createTableWithDB(DBConnection& db)
{
    if (!db.tableExists(QStringLiteral("user_option_ext")))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_option_ext`("
        "`rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "`userId` INTEGER,"
        "`preTicketPrinterTemplate` TEXT,"
        "`preTicketPrinterTemplate80` TEXT,"
        "`selectedPreTicketPrinterTemplate` TEXT,"
        "`selectedDeliveryPrinterTemplate` TEXT,"
        "`deliveryPrinterTemplate` TEXT,"
        "`deliveryPrinterTemplate80` TEXT,"
        "`selectedReservePrinterTemplate` TEXT,"
        "`reservePrinterTemplate` TEXT,"
        "`reservePrinterTemplate80` TEXT,"
        "`reservePrinterTemplate110` TEXT)"));
    if (!createUserIdIndex(db))
        qCWarning(lcDatabase) << "user_option_ext: the userId index could not be made";
    return created;
}

bool VQUserOptionExtDao::createUserIdIndex(DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("create unique index if not exists `userId_index` on `user_option_ext`(`userId`)"));
}

bool VQUserOptionExtDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const bool inserted = storeoptionrecord::replaceRow(db, QStringLiteral("user_option_ext"),
                                                        vquseroptionextdao_detail::extCarriedColumns(),
                                                        {QStringLiteral("userId")}, json);
    if (inserted)
        VQAppContext::setUserOptionExt(getUserOptionExtWithDB(db)); // only stores: never waits on the context
    return inserted;
}

std::shared_ptr<VQUserOptionExt> VQUserOptionExtDao::getUserOptionExt()
{
    std::shared_ptr<VQUserOptionExt> ext;
    VQDatabase::inDatabase([&](DBConnection& db) { ext = getUserOptionExtWithDB(db); });
    return ext;
}

std::shared_ptr<VQUserOptionExt> VQUserOptionExtDao::getUserOptionExtWithDB(DBConnection& db)
{
    const auto rows = fetchEntity<VQUserOptionExt>(db, QStringLiteral("select * from `user_option_ext`"));
    return rows.isEmpty() ? nullptr : rows.last();
}

bool VQUserOptionExtDao::deleteAll()
{
    bool deleted = false;
    VQDatabase::inDatabase([&](DBConnection& db) { deleted = deleteAllWithDB(db); });
    return deleted;
}

bool VQUserOptionExtDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_option_ext`"));
}

// Registered at start: the table creation that data synchronisation runs and
// the wipe step that empties the table.
namespace vquseroptionextdao_registration {
const localschema::CreationRegistration tables("VQUserOptionExtDao", &VQUserOptionExtDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserOptionExtDao, {"user_option_ext"},
                                               &VQUserOptionExtDao::deleteAllWithDB);
} // namespace vquseroptionextdao_registration
