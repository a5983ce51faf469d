#include "sync/VQSyncDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/dispatch/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <QVariantList>

namespace vqsyncdao_detail {

const QString kSelect = QStringLiteral(
    "select `rid`,`uid`,`sync_type`,`json`,`from_user_id`,`from_user_account`,`from_user_company`,`to_user_id`,"
    "`to_user_account`,`to_user_company`,`sync_json`,`datetime`,`allocation_process_type`,`syncentitykey`,"
    "`printflag` from `sync` ");

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 604800;
constexpr std::int64_t kMonth = 2592000;

// The window bounds are compared as text with the stored "datetime".
QString secondsAgo(std::int64_t seconds)
{
    return platform::Clock::now().addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

template <class... A>
QList<VQSyncDao::Record> rows(const QString& clause, const A&... args)
{
    QList<VQSyncDao::Record> result;
    VQDatabase::inDatabase([&](DBConnection& db) { result = fetchEntity<VQSync>(db, kSelect + clause, args...); });
    return result;
}

template <class... A>
std::int64_t count(const QString& sql, const A&... args)
{
    std::int64_t n = 0;
    VQDatabase::inDatabase([&](DBConnection& db) { n = db.intForQuery(sql, args...).value_or(0); });
    return n;
}

// A member of the message as a value to bind: absent or null binds NULL, a
// container its compact JSON text.
QVariant bindable(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Double:
        if (const double d = value.toDouble(); d == static_cast<double>(value.toInteger()))
            return static_cast<qlonglong>(value.toInteger());
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QString uidText(std::int64_t uid)
{
    return QString::number(uid);
}

} // namespace vqsyncdao_detail


bool VQSyncDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `sync`(    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,    `uid` TEXT,    "
        "`sync_type` INTEGER,    `json` TEXT,    `sync_json` TEXT,    `from_user_id` INTEGER,    "
        "`from_user_account` TEXT,    `from_user_company` TEXT,    `to_user_id` INTEGER,    "
        "`to_user_account` TEXT,    `to_user_company` TEXT    )"));
    (void)alterTableWithDatetime(db);
    (void)alterTableWithAllocationProcessType(db);
    (void)alterTableWithSyncEntityKey(db);
    (void)alterTableWithPrintFlag(db);
    return created;
}

bool VQSyncDao::alterTableWithDatetime(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `sync` add `datetime` TEXT"), db);
}

bool VQSyncDao::alterTableWithAllocationProcessType(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `sync` add `allocation_process_type` INTEGER"), db);
}

bool VQSyncDao::alterTableWithSyncEntityKey(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `sync` add `syncentitykey` TEXT"), db);
}

bool VQSyncDao::alterTableWithPrintFlag(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `sync` add `printflag` TEXT"), db);
}

QList<VQSyncDao::Record> VQSyncDao::findAll()
{
    return vqsyncdao_detail::rows(QStringLiteral("order by `datetime` desc"));
}

QList<VQSyncDao::Record> VQSyncDao::findSyncData()
{
    return vqsyncdao_detail::rows(QStringLiteral("where `sync_type` not in (12,13,14) order by `datetime` desc"));
}

QList<VQSyncDao::Record> VQSyncDao::findAllocation()
{
    return vqsyncdao_detail::rows(QStringLiteral("where `sync_type` in (12,13,14) order by `datetime` desc"));
}

QList<VQSyncDao::Record> VQSyncDao::findAllocationByLastDays(std::uint64_t days)
{
    // Both bounds come from one reading of the clock.
    const QDateTime now = platform::Clock::now();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString from = now.addSecs(-static_cast<std::int64_t>(days) * vqsyncdao_detail::kDay).toString(format);
    return vqsyncdao_detail::rows(QStringLiteral("where `datetime`>=? and `datetime`<=? and `sync_type` in (12,13,14) "
                                        "order by `datetime` desc"),
                         from, now.toString(format));
}

QList<VQSyncDao::Record> VQSyncDao::findAllocationWithNoProcess()
{
    return vqsyncdao_detail::rows(QStringLiteral("where `allocation_process_type` = 0 and `sync_type` in (12,13,14)"));
}

int VQSyncDao::getAllocationCountWithNoProcess()
{
    return static_cast<int>(vqsyncdao_detail::count(QStringLiteral(
        "select count(1) from `sync` where `allocation_process_type` = 0 and `sync_type` in (12,13,14)")));
}

int VQSyncDao::getAllocationCount()
{
    return static_cast<int>(
        vqsyncdao_detail::count(QStringLiteral("select count(1) from `sync` where `sync_type` in (12,13,14)")));
}

std::uint64_t VQSyncDao::findAllocationByLastDaysToLastMonth()
{
    const QDateTime now = platform::Clock::now();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return static_cast<std::uint64_t>(vqsyncdao_detail::count(
        QStringLiteral("select count(1) from `sync` where `datetime`>=? and `datetime`<? and `sync_type` in (12,13,14)"),
        now.addSecs(-vqsyncdao_detail::kMonth).toString(format), now.addSecs(-vqsyncdao_detail::kWeek).toString(format)));
}

VQSyncDao::Record VQSyncDao::findByUid(std::int64_t uid)
{
    const auto found = vqsyncdao_detail::rows(QStringLiteral("where `uid`=? limit 1"), vqsyncdao_detail::uidText(uid));
    return found.isEmpty() ? nullptr : found.first();
}

VQSyncDao::Record VQSyncDao::findByUid(std::int64_t uid, DBConnection& db)
{
    const auto found = fetchEntity<VQSync>(db, vqsyncdao_detail::kSelect + QStringLiteral("where `uid`=? limit 1"),
                                           vqsyncdao_detail::uidText(uid));
    return found.isEmpty() ? nullptr : found.first();
}

bool VQSyncDao::saveJsonData(const QJsonObject& message, DBConnection& db)
{
    // The uid is kept as decimal text, as every lookup binds it.
    const QJsonValue uidValue = message.value(QStringLiteral("uid"));
    const QVariant uid = uidValue.isUndefined() || uidValue.isNull() ? QVariant()
                                                                       : QVariant(foundation::stringValue(uidValue));
    const std::optional<std::int64_t> existing =
        db.intForQuery(QStringLiteral("select count(1) from `sync` where `uid`=?"), uid);
    if (!existing)
        return false;
    const QJsonObject from = message.value(QStringLiteral("fromSdkUser")).toObject();
    const QJsonObject to = message.value(QStringLiteral("toSdkUser")).toObject();
    const QVariant printFlag = message.contains(QStringLiteral("printFlag"))
        ? vqsyncdao_detail::bindable(message.value(QStringLiteral("printFlag")))
        : QVariant(QStringLiteral("0"));
    const QVariantList values = {
        vqsyncdao_detail::bindable(message.value(QStringLiteral("syncTypeNumber"))),
        vqsyncdao_detail::bindable(message.value(QStringLiteral("json"))),
        vqsyncdao_detail::bindable(from.value(QStringLiteral("id"))),
        vqsyncdao_detail::bindable(from.value(QStringLiteral("account"))),
        vqsyncdao_detail::bindable(from.value(QStringLiteral("company"))),
        vqsyncdao_detail::bindable(to.value(QStringLiteral("id"))),
        vqsyncdao_detail::bindable(to.value(QStringLiteral("account"))),
        vqsyncdao_detail::bindable(to.value(QStringLiteral("company"))),
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)),
        vqsyncdao_detail::bindable(message.value(QStringLiteral("datetime"))),
        0,
        vqsyncdao_detail::bindable(message.value(QStringLiteral("key"))),
        printFlag,
    };
    const QVariant rid = vqsyncdao_detail::bindable(message.value(QStringLiteral("id")));
    if (*existing <= 0) {
        return db.executeUpdate(
            QStringLiteral("insert into `sync`(`rid`,`uid`,`sync_type`,`json`,`from_user_id`,`from_user_account`,"
                           "`from_user_company`,`to_user_id`,`to_user_account`,`to_user_company`,`sync_json`,"
                           "`datetime`,`allocation_process_type`,`syncentitykey`,`printflag`) "
                           "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            QVariantList{rid, uid} + values);
    }
    // A message without "id" keeps the row's number rather than clearing the key.
    return db.executeUpdate(
        QStringLiteral("update `sync` set `rid`=coalesce(?,`rid`),`sync_type`=?,`json`=?,`from_user_id`=?,"
                       "`from_user_account`=?,`from_user_company`=?,`to_user_id`=?,`to_user_account`=?,"
                       "`to_user_company`=?,`sync_json`=?, `datetime`=?, `allocation_process_type`=?,"
                       "`syncentitykey`=? ,`printflag`=? where `uid`=?"),
        QVariantList{rid} + values + QVariantList{uid});
}

bool VQSyncDao::updateAllocationProcessRes(const VQSync& record, DBConnection& db)
{
    return updateAllocationProcessWithSyncUid(record.uid, record.allocationProcessType, db);
}

bool VQSyncDao::updateAllocationProcessWithSyncUid(std::int64_t uid, std::uint64_t state, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `sync` set `allocation_process_type`=? where `uid`=?"), state,
                            vqsyncdao_detail::uidText(uid));
}

bool VQSyncDao::updateStockFlowSyncWithSyncUid(std::int64_t uid, const QString& printFlag, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update `sync` set `printflag`=? where `uid`=?"), printFlag,
                            vqsyncdao_detail::uidText(uid));
}

bool VQSyncDao::deleteSync(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `sync` where `uid`=?"), vqsyncdao_detail::uidText(uid));
}

bool VQSyncDao::deleteAllocationByBeforeOneMonth(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `sync` where `datetime`<? and `sync_type` in (12,13,14)"),
                            vqsyncdao_detail::secondsAgo(vqsyncdao_detail::kMonth));
}

bool VQSyncDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `sync`"));
}

namespace vqsyncdao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQSyncDao, {"sync"}, &VQSyncDao::deleteAllWithDB);
} // namespace vqsyncdao_registration
