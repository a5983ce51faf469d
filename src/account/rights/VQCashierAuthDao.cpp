#include "account/rights/VQCashierAuthDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

namespace vqcashierauthdao_detail {

const QString kSelect =
    QStringLiteral("select `cashier_uid`,`auth_uid`,`auth_name`,`auth_enable` from `cashier_auth`");

// A uid of the cloud JSON as the decimal text the table keeps; none when the
// value is missing or no uid.
std::optional<QString> uidText(const QJsonValue& value)
{
    const qint64 uid = foundation::longLongValue(value);
    if (uid == 0)
        return std::nullopt;
    return QString::number(uid);
}

// Writes one right of one cashier: the rows of that cashier and right take the
// new flag (and the name, when `name` is given), or one row is added when the
// cashier has none for it.
bool saveRight(DBConnection& db, const QString& cashierUid, const QString& authUid, const QJsonObject& auth,
               const QJsonValue& enable, bool updateName)
{
    const std::optional<std::int64_t> count = db.intForQuery(
        QStringLiteral("select count(1) from `cashier_auth` where `cashier_uid`=? and `auth_uid`=?"), cashierUid,
        authUid);
    if (!count)
        return false;
    const QVariant name = storeoptionrecord::bindValue(auth.value(QStringLiteral("name")));
    const QVariant flag = storeoptionrecord::bindValue(enable);
    if (*count <= 0) {
        return db.executeUpdate(QStringLiteral("insert into `cashier_auth`(`cashier_uid`,`auth_uid`,`auth_name`,"
                                               "`auth_enable`) values(?,?,?,?)"),
                                QVariantList{cashierUid, authUid, name, flag});
    }
    if (updateName) {
        return db.executeUpdate(QStringLiteral("update `cashier_auth` set `auth_name`=?,`auth_enable`=? where "
                                               "`cashier_uid`=? and `auth_uid`=?"),
                                QVariantList{name, flag, cashierUid, authUid});
    }
    return db.executeUpdate(
        QStringLiteral("update `cashier_auth` set `auth_enable`=? where `cashier_uid`=? and `auth_uid`=?"),
        QVariantList{flag, cashierUid, authUid});
}

QList<std::shared_ptr<VQCashierAuth>> rowsOrNone(DBRead<QList<std::shared_ptr<VQCashierAuth>>> rows)
{
    if (rows.failed)
        return {}; // a part of the rows would make a right look held or null by accident
    QList<std::shared_ptr<VQCashierAuth>> all(std::move(rows));
    return all;
}

} // namespace vqcashierauthdao_detail

bool VQCashierAuthDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `cashier_auth` (    `cashier_uid` TEXT,    `auth_uid` TEXT,    "
                       "`auth_name` TEXT,    `auth_enable` INTEGER DEFAULT NULL    )"));
    // Every check reads one cashier's rows.
    const bool indexed = db.executeUpdate(QStringLiteral(
        "create index if not exists `cashier_auth_cashier_uid` on `cashier_auth`(`cashier_uid`)"));
    return created && indexed;
}

QList<std::shared_ptr<VQCashierAuth>> VQCashierAuthDao::findAll()
{
    QList<std::shared_ptr<VQCashierAuth>> all;
    VQDatabase::inDatabase([&](DBConnection& db) {
        all = vqcashierauthdao_detail::rowsOrNone(fetchEntity<VQCashierAuth>(
            db, vqcashierauthdao_detail::kSelect + QStringLiteral(" order by rowid")));
    });
    return all;
}

QList<std::shared_ptr<VQCashierAuth>> VQCashierAuthDao::findByCashierUid(std::int64_t cashierUid)
{
    QList<std::shared_ptr<VQCashierAuth>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = findByCashierUid(cashierUid, db); });
    return rows;
}

QList<std::shared_ptr<VQCashierAuth>> VQCashierAuthDao::findByCashierUid(std::int64_t cashierUid, DBConnection& db)
{
    // Without "order by" the index would hand out the rows in its own order;
    // storage order is what decides between two rows of one right.
    return vqcashierauthdao_detail::rowsOrNone(fetchEntity<VQCashierAuth>(
        db, vqcashierauthdao_detail::kSelect + QStringLiteral(" where `cashier_uid`=? order by rowid"),
        QString::number(cashierUid)));
}

bool VQCashierAuthDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    using namespace vqcashierauthdao_detail;
    const QJsonObject auth = json.value(QStringLiteral("sdkAuth")).toObject();
    const std::optional<QString> cashierUid =
        uidText(json.value(QStringLiteral("sdkCashier")).toObject().value(QStringLiteral("uid")));
    const std::optional<QString> authUid = uidText(auth.value(QStringLiteral("uid")));
    if (!cashierUid || !authUid)
        return false;
    return saveRight(db, *cashierUid, *authUid, auth, json.value(QStringLiteral("enable")), true);
}

bool VQCashierAuthDao::saveJsonDataFromSocket(const QJsonObject& json, DBConnection& db)
{
    using namespace vqcashierauthdao_detail;
    const std::optional<QString> cashierUid = uidText(json.value(QStringLiteral("uid")));
    const QJsonArray auths = json.value(QStringLiteral("sdkCashierAuths")).toArray();
    if (!cashierUid || auths.isEmpty())
        return false;
    bool allSaved = true;
    for (const QJsonValue& element : auths) {
        const QJsonObject entry = element.toObject();
        const QJsonObject auth = entry.value(QStringLiteral("sdkAuth")).toObject();
        const std::optional<QString> authUid = uidText(auth.value(QStringLiteral("uid")));
        // The name is the cloud's and only stored: a listed right keeps the
        // name its row was made with.
        const bool saved =
            authUid && saveRight(db, *cashierUid, *authUid, auth, entry.value(QStringLiteral("enable")), false);
        allSaved = allSaved && saved;
    }
    return allSaved;
}

bool VQCashierAuthDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `cashier_auth`"));
}

namespace vqcashierauthdao_registration {
const localschema::CreationRegistration tables("VQCashierAuthDao", &VQCashierAuthDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCashierAuthDao, {"cashier_auth"},
                                               &VQCashierAuthDao::deleteAllWithDB);
} // namespace vqcashierauthdao_registration
