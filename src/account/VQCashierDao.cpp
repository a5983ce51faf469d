#include "account/VQCashierDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>
#include <QVariant>
#include <QVariantList>

namespace vqcashierdao_detail {

const QString kColumns = QStringLiteral("`uid`,`code`,`name`,`password`,`auth_frontend`,`auth_backend`,`enabled`");

std::shared_ptr<VQCashier> first(const QString& where, const QVariantList& args)
{
    std::shared_ptr<VQCashier> found;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQCashier>(
            db, QStringLiteral("select %1 from `cashier` where %2 limit 1").arg(kColumns, where), args);
        if (!rows.isEmpty())
            found = rows.first();
    });
    return found;
}

// JSON values as bound arguments; a missing key or JSON null binds NULL.
QVariant textArgument(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return QVariant();
    return QVariant(foundation::textValue(value)); // numbers exactly, as their text
}

QVariant flagArgument(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return QVariant();
    return QVariant(static_cast<qint64>(foundation::longLongValue(value))); // true/false as 1/0
}

} // namespace vqcashierdao_detail

bool VQCashierDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `cashier` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,    `code` TEXT,    "
        "`password` TEXT,    `auth_frontend` INTEGER DEFAULT 0,    `auth_backend` INTEGER DEFAULT 0,    "
        "`enabled` INTEGER DEFAULT 1    )"));
    (void)alterTableWithOrderIdForUserID(db);
    return created;
}

bool VQCashierDao::alterTableWithOrderIdForUserID(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `cashier` add `user_id` TEXT"), db);
}

QList<std::shared_ptr<VQCashier>> VQCashierDao::findAll()
{
    QList<std::shared_ptr<VQCashier>> all;
    VQDatabase::inDatabase([&](DBConnection& db) {
        all = fetchEntity<VQCashier>(
            db, QStringLiteral("select %1 from `cashier` where `enabled`=1").arg(vqcashierdao_detail::kColumns));
    });
    return all;
}

std::shared_ptr<VQCashier> VQCashierDao::findByCode(const QString& code)
{
    if (code.isEmpty())
        return nullptr;
    return vqcashierdao_detail::first(QStringLiteral("`code`=? and `enabled`=1"), {code});
}

std::shared_ptr<VQCashier> VQCashierDao::findByUid(std::int64_t uid)
{
    return vqcashierdao_detail::first(QStringLiteral("`uid`=? and `enabled`=1"), {QString::number(uid)});
}

std::shared_ptr<VQCashier> VQCashierDao::findByUidWithoutEnable(std::int64_t uid)
{
    return vqcashierdao_detail::first(QStringLiteral("`uid`=?"), {QString::number(uid)});
}

bool VQCashierDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    using vqcashierdao_detail::flagArgument;
    using vqcashierdao_detail::textArgument;
    const QString uid = foundation::stringValue(json.value(QStringLiteral("uid")));
    if (uid.isEmpty())
        return false;
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `cashier` where `uid`=?"), uid);
    if (!count)
        return false;
    const QVariant jobNumber = textArgument(json.value(QStringLiteral("jobNumber")));
    const QVariant name = textArgument(json.value(QStringLiteral("name")));
    const QVariant password = textArgument(json.value(QStringLiteral("password")));
    const QVariant front = flagArgument(json.value(QStringLiteral("authFrontend")));
    const QVariant back = flagArgument(json.value(QStringLiteral("authBackend")));
    const QVariant enable = flagArgument(json.value(QStringLiteral("enable")));
    if (*count <= 0) {
        return db.executeUpdate(
            QStringLiteral("insert into `cashier`(`uid`,`code`,`name`,`password`,`auth_frontend`,`auth_backend`,"
                           "`enabled`) values(?,?,?,?,?,?,?)"),
            QVariantList{uid, jobNumber, name, password, front, back, enable});
    }
    return db.executeUpdate(QStringLiteral("update `cashier` set `code`=?,`name`=?,`password`=?,`auth_frontend`=?,"
                                           "`auth_backend`=?,`enabled`=? where `uid`=?"),
                            QVariantList{jobNumber, name, password, front, back, enable, uid});
}

bool VQCashierDao::virtualDeleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `cashier` set `enabled`=? where `uid`=?"), -1, QString::number(uid));
}

bool VQCashierDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `cashier`"));
}

namespace vqcashierdao_registration {
const localschema::CreationRegistration tables("VQCashierDao", &VQCashierDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCashierDao, {"cashier"},
                                               &VQCashierDao::deleteAllWithDB);
} // namespace vqcashierdao_registration
