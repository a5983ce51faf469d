#include "sale/order/VQOrderExtDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "sale/order/VQOrderExt.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

bool VQOrderExtDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `OrderExt` (    `orderUid` TEXT PRIMARY KEY,    "
                                           "`comboGroupUidAndMultipleMap` BLOB    )"));
}

QList<std::shared_ptr<VQOrderExt>> VQOrderExtDao::findAll()
{
    QList<std::shared_ptr<VQOrderExt>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQOrderExt>(db, QStringLiteral("select * from `OrderExt`"));
    });
    return rows;
}

std::shared_ptr<VQOrderExt> VQOrderExtDao::findByOrderUid(std::int64_t orderUid)
{
    if (orderUid == 0)
        return nullptr;
    std::shared_ptr<VQOrderExt> row;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQOrderExt>(
            db, QStringLiteral("select * from `OrderExt` where `orderUid`=? limit 1"), QString::number(orderUid));
        if (!rows.isEmpty())
            row = rows.first();
    });
    return row;
}

bool VQOrderExtDao::saveData(const VQOrderExt& ext, DBConnection& db)
{
    const QString key = QString::number(ext.orderUid);
    // An empty blob, not NULL, stands for "no combos".
    QByteArray blob("");
    if (ext.comboGroupUidAndMultipleMap && !ext.comboGroupUidAndMultipleMap->isEmpty())
        blob = QJsonDocument(QJsonObject::fromVariantMap(*ext.comboGroupUidAndMultipleMap)).toJson(QJsonDocument::Indented);
    // Every pricing run saves the row: a write costs a disk sync, so a row
    // that already holds these counts is left as it is.
    bool exists = false;
    if (const auto rs = db.executeQuery(
            QStringLiteral("select `comboGroupUidAndMultipleMap` from `OrderExt` where `orderUid`=? limit 1"), key)) {
        if (rs->next()) {
            exists = true;
            const QByteArray stored = rs->dataForColumnIndex(0);
            if (!stored.isNull() && stored == blob)
                return true;
        }
        if (rs->failed())
            return false;
    }
    if (exists)
        return db.executeUpdate(QStringLiteral("update `OrderExt` set `comboGroupUidAndMultipleMap`=? where `orderUid`=?"),
                                blob, key);
    return db.executeUpdate(QStringLiteral("insert into `OrderExt`(`orderUid`,`comboGroupUidAndMultipleMap`) values(?,?)"),
                            key, blob);
}

bool VQOrderExtDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `OrderExt`"));
}

// Registered at start: the table creation that data synchronisation runs and
// the log-off wipe step that empties the table.
namespace vqorderextdao_registration {
const localschema::CreationRegistration tables("VQOrderExtDao", &VQOrderExtDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQOrderExtDao, {"OrderExt"},
                                               &VQOrderExtDao::deleteAllWithDB);
} // namespace vqorderextdao_registration
