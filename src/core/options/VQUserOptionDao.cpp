#include "core/options/VQUserOptionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQUserOption.h"

namespace vquseroptiondao_detail {

bool addColumn(DBConnection& db, const char* sql)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(VQUserOptionDao::kSyncTableName, QString::fromLatin1(sql),
                                                          db);
}

// The columns a store-option message fills, in insert order.
const QStringList& carriedColumns()
{
    static const QStringList columns = {
        QStringLiteral("amountExchangePoint"),   QStringLiteral("pointExchangeAmount"),
        QStringLiteral("populateFromStore"),     QStringLiteral("weeklySalesTarget"),
        QStringLiteral("ticketPrinterTemplate"), QStringLiteral("ticketPrinterTemplate80"),
        QStringLiteral("selectedTicketPrinterTemplate"), QStringLiteral("barcodeProductPoint"),
        QStringLiteral("stockBelowZero"),        QStringLiteral("balanceKeepWindow"),
        QStringLiteral("balanceWipeZeroJiao"),   QStringLiteral("balanceWipeZeroFen"),
        QStringLiteral("balanceRoundingYuan"),   QStringLiteral("balanceRoundingJiao"),
        QStringLiteral("balanceRoundingFen"),    QStringLiteral("ticketReceiptMessage"),
        QStringLiteral("webOrderRewarning"),     QStringLiteral("customerPayAuth"),
        QStringLiteral("customerPaidSendSms"),   QStringLiteral("labelMessage"),
        QStringLiteral("shareCustomer"),         QStringLiteral("customerRechargeToHeadquarter"),
    };
    return columns;
}

// Columns the message may leave out; they keep their stored values then.
const QStringList& keptColumns()
{
    static const QStringList columns = {
        QStringLiteral("userId"),
        QStringLiteral("taxFeeRate"),
        QStringLiteral("serviceFeeRate"),
        QStringLiteral("kitchenPrinterTemplate"),
        QStringLiteral("kitchenPrinterTemplate80"),
        QStringLiteral("selectedKitchenPrinterTemplate"),
        QStringLiteral("chitPrinterTemplate"),
        QStringLiteral("chitPrinterTemplate80"),
        QStringLiteral("selectedChitPrinterTemplate"),
    };
    return columns;
}

} // namespace vquseroptiondao_detail


bool VQUserOptionDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_option`("
        "`rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "`userId` INTEGER,"
        "`amountExchangePoint` TEXT,"
        "`pointExchangeAmount` TEXT,"
        "`populateFromStore` INTEGER DEFAULT 0,"
        "`weeklySalesTarget` TEXT,"
        "`ticketPrinterTemplate` TEXT,"
        "`ticketPrinterTemplate80` TEXT,"
        "`selectedTicketPrinterTemplate` INTEGER DEFAULT 0,"
        "`barcodeProductPoint` INTEGER DEFAULT 0,"
        "`stockBelowZero` INTEGER DEFAULT 0,"
        "`balanceKeepWindow` INTEGER DEFAULT 0,"
        "`balanceWipeZeroJiao` INTEGER DEFAULT 0,"
        "`balanceWipeZeroFen` INTEGER DEFAULT 0,"
        "`balanceRoundingYuan` INTEGER DEFAULT 0,"
        "`balanceRoundingJiao` INTEGER DEFAULT 0,"
        "`balanceRoundingFen` INTEGER DEFAULT 0,"
        "`ticketReceiptMessage` TEXT,"
        "`webOrderRewarning` INTEGER DEFAULT 0,"
        "`customerPayAuth` INTEGER DEFAULT 0,"
        "`customerPaidSendSms` INTEGER DEFAULT 0,"
        "`labelMessage` TEXT,"
        "`shareCustomer` INTEGER DEFAULT 0)"));
    if (!createUserIdIndex(db))
        qCWarning(lcDatabase) << "user_option: the userId index could not be made";
    // An existing table already has most columns: those additions fail and
    // mark nothing.
    using Addition = bool (*)(DBConnection&);
    const Addition additions[] = {
        &alterTableWithCustomerRechargeToHeadquarter, &alterTableWithTaxFeeRate,
        &alterTableWithServiceFeeRate,                &alterTableWithKitchenPrinterTemplate,
        &alterTableWithKitchenPrinterTemplate80,      &alterTableWithSelectedKitchenPrinterTemplate,
        &alterTableWithChitPrinterTemplate,           &alterTableWithChitPrinterTemplate80,
        &alterTableWithSelectedChitPrinterTemplate,
    };
    for (Addition add : additions) {
        if (!add(db))
            qCDebug(lcDatabase) << "user_option: a column addition did not apply (the column is there)";
    }
    return created;
}

bool VQUserOptionDao::createUserIdIndex(DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("create unique index if not exists `userId_index` on `user_option`(`userId`)"));
}

bool VQUserOptionDao::alterTableWithCustomerRechargeToHeadquarter(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `customerRechargeToHeadquarter` INTEGER DEFAULT 0");
}

bool VQUserOptionDao::alterTableWithTaxFeeRate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `taxFeeRate` TEXT DEFAULT 0");
}

bool VQUserOptionDao::alterTableWithServiceFeeRate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `serviceFeeRate` TEXT DEFAULT 0");
}

bool VQUserOptionDao::alterTableWithKitchenPrinterTemplate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `kitchenPrinterTemplate` TEXT DEFAULT NULL");
}

bool VQUserOptionDao::alterTableWithKitchenPrinterTemplate80(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `kitchenPrinterTemplate80` TEXT DEFAULT NULL");
}

bool VQUserOptionDao::alterTableWithSelectedKitchenPrinterTemplate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `selectedKitchenPrinterTemplate` INTEGER DEFAULT 0");
}

bool VQUserOptionDao::alterTableWithChitPrinterTemplate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `chitPrinterTemplate` TEXT DEFAULT NULL");
}

bool VQUserOptionDao::alterTableWithChitPrinterTemplate80(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `chitPrinterTemplate80` TEXT DEFAULT NULL");
}

bool VQUserOptionDao::alterTableWithSelectedChitPrinterTemplate(DBConnection& db)
{
    return vquseroptiondao_detail::addColumn(
        db, "alter table `user_option` add `selectedChitPrinterTemplate` INTEGER DEFAULT 0");
}

bool VQUserOptionDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const bool inserted = storeoptionrecord::replaceRow(db, QStringLiteral("user_option"),
                                                        vquseroptiondao_detail::carriedColumns(),
                                                        vquseroptiondao_detail::keptColumns(), json);
    if (inserted)
        VQAppContext::setUserOption(getUserOptionWithDB(db)); // only stores: never waits on the context
    return inserted;
}

std::shared_ptr<VQUserOption> VQUserOptionDao::getUserOption()
{
    std::shared_ptr<VQUserOption> option;
    VQDatabase::inDatabase([&](DBConnection& db) { option = getUserOptionWithDB(db); });
    return option;
}

std::shared_ptr<VQUserOption> VQUserOptionDao::getUserOptionWithDB(DBConnection& db)
{
    const auto rows = fetchEntity<VQUserOption>(db, QStringLiteral("select * from `user_option`"));
    return rows.isEmpty() ? nullptr : rows.last();
}

bool VQUserOptionDao::deleteAll()
{
    bool deleted = false;
    VQDatabase::inDatabase([&](DBConnection& db) { deleted = deleteAllWithDB(db); });
    return deleted;
}

bool VQUserOptionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_option`"));
}

// Registered at start: the table creation that data synchronisation runs and
// the wipe step that empties the table.
namespace vquseroptiondao_registration {
const localschema::CreationRegistration tables("VQUserOptionDao", &VQUserOptionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserOptionDao, {"user_option"},
                                               &VQUserOptionDao::deleteAllWithDB);
} // namespace vquseroptiondao_registration
