#include "printing/VQUserPrinterDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>
#include <QVariantList>

namespace {

QString uidText(std::int64_t uid) { return QString::number(static_cast<qlonglong>(uid)); }

} // namespace

bool VQUserPrinterDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_printer` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT,    `name` TEXT,    `printType` INTEGER DEFAULT 0,    `ipString` TEXT    )"));
    if (!created)
        return false;
    const bool kept = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_printer_address` (`uid` TEXT PRIMARY KEY, `ipString` TEXT)"));
    // A row the synchronisation inserts carries no address: it gets the one
    // typed for its uid, so a resync does not undo what the cashier entered.
    const bool trigger = db.executeUpdate(QStringLiteral(
        "create trigger if not exists `user_printer_keeps_address` after insert on `user_printer` "
        "when (new.`ipString` is null or new.`ipString` = '') "
        "and exists (select 1 from `user_printer_address` where `uid` = new.`uid`) "
        "begin update `user_printer` set `ipString` = "
        "(select `ipString` from `user_printer_address` where `uid` = new.`uid`) where `rid` = new.`rid`; end"));
    return kept && trigger;
}

QList<std::shared_ptr<VQUserPrinter>> VQUserPrinterDao::findAll()
{
    QList<std::shared_ptr<VQUserPrinter>> printers;
    VQDatabase::inDatabase([&](DBConnection& db) {
        printers = fetchEntity<VQUserPrinter>(
            db, QStringLiteral("select distinct `uid`,`name`,`printType`,`ipString` from `user_printer`"));
    });
    return printers;
}

std::shared_ptr<VQUserPrinter> VQUserPrinterDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQUserPrinter> printer;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQUserPrinter>(
            db,
            QStringLiteral(
                "select distinct `uid`,`name`,`printType`,`ipString` from `user_printer` where `uid`=? limit 1"),
            uidText(uid));
        if (!rows.isEmpty())
            printer = rows.first();
    });
    return printer;
}

bool VQUserPrinterDao::updateIPString(std::int64_t uid, const QString& ipString, DBConnection& db)
{
    const QString address = ipString.isNull() ? QString(QLatin1String("")) : ipString;
    if (!db.executeUpdate(QStringLiteral("update `user_printer` set `ipString`=? where `uid`=?"),
                          QVariantList{address, uidText(uid)}))
        return false;
    return db.executeUpdate(
        QStringLiteral("insert or replace into `user_printer_address` (`uid`,`ipString`) values (?,?)"),
        QVariantList{uidText(uid), address});
}

bool VQUserPrinterDao::deleteAllWithDB(DBConnection& db)
{
    const bool printers = db.executeUpdate(QStringLiteral("delete from `user_printer`"));
    const bool addresses = db.executeUpdate(QStringLiteral("delete from `user_printer_address`"));
    return printers && addresses;
}

namespace vquserprinterdao_registration {
const localschema::CreationRegistration tables("VQUserPrinterDao", &VQUserPrinterDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserPrinterDao,
                                               {"user_printer", "user_printer_address"},
                                               &VQUserPrinterDao::deleteAllWithDB);
} // namespace vquserprinterdao_registration
