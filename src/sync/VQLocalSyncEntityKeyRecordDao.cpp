#include "sync/VQLocalSyncEntityKeyRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

VQLocalSyncEntityKeyRecord::VQLocalSyncEntityKeyRecord(DBResultSet& rs, DBConnection&)
{
    key = rs.stringForColumn(QStringLiteral("syncentitykey"));
    datetime = rs.dateForColumn(QStringLiteral("datetime"));
    state = rs.intForColumn(QStringLiteral("state"));
    createdate = rs.dateForColumn(QStringLiteral("createdate"));
}

namespace vqlocalsyncentitykeyrecorddao_detail {

template <class... A>
QList<VQLocalSyncEntityKeyRecordDao::Record> rows(const QString& sql, const A&... args)
{
    QList<VQLocalSyncEntityKeyRecordDao::Record> result;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { result = fetchEntity<VQLocalSyncEntityKeyRecord>(db, sql, args...); });
    return result;
}

void updateAll(std::int64_t state, const QStringList& keys, DBConnection& db)
{
    for (const QString& key : keys)
        (void)VQLocalSyncEntityKeyRecordDao::updateState(state, key, db);
}

} // namespace vqlocalsyncentitykeyrecorddao_detail


bool VQLocalSyncEntityKeyRecordDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `localsyncentitykeyrecord` (    `syncentitykey` TEXT PRIMARY KEY,    "
        "`datetime` TEXT,    `state` INTEGER NOT NULL,    `createdate` TEXT    )"));
}

QList<VQLocalSyncEntityKeyRecordDao::Record> VQLocalSyncEntityKeyRecordDao::findAll()
{
    return vqlocalsyncentitykeyrecorddao_detail::rows(QStringLiteral("select * from `localsyncentitykeyrecord`"));
}

VQLocalSyncEntityKeyRecordDao::Record VQLocalSyncEntityKeyRecordDao::findByKey(const QString& key)
{
    const auto found =
        vqlocalsyncentitykeyrecorddao_detail::rows(QStringLiteral("select * from `localsyncentitykeyrecord` where `syncentitykey`=? limit 1"), key);
    return found.isEmpty() ? nullptr : found.first();
}

QList<VQLocalSyncEntityKeyRecordDao::Record> VQLocalSyncEntityKeyRecordDao::findByState(std::int64_t state)
{
    return vqlocalsyncentitykeyrecorddao_detail::rows(QStringLiteral("select * from `localsyncentitykeyrecord` where `state`=?"), state);
}

bool VQLocalSyncEntityKeyRecordDao::saveData(const VQLocalSyncEntityKeyRecord& record, DBConnection& db)
{
    // A key recorded twice is expected (the cloud repeats keys until confirmed).
    const DBConnection::ExpectedFailures expected(db);
    return db.executeUpdate(QStringLiteral("insert into `localsyncentitykeyrecord`(`syncentitykey`,`datetime`,`state`,"
                                           "`createdate`) values(?,?,?,?)"),
                            record.key, record.datetime, record.state, record.createdate);
}

void VQLocalSyncEntityKeyRecordDao::saveDatas(const QList<Record>& records, DBConnection& db)
{
    for (const Record& record : records) {
        if (record)
            (void)saveData(*record, db);
    }
}

bool VQLocalSyncEntityKeyRecordDao::updateState(std::int64_t state, const QString& key, DBConnection& db)
{
    return db.executeUpdate(
        QStringLiteral("update `localsyncentitykeyrecord` set `state`=? where `syncentitykey`=?"), state, key);
}

void VQLocalSyncEntityKeyRecordDao::updateRequestedStatesWithEntityKeys(const QStringList& keys, DBConnection& db)
{
    vqlocalsyncentitykeyrecorddao_detail::updateAll(VQLocalSyncEntityKeyRecord::Requested, keys, db);
}

void VQLocalSyncEntityKeyRecordDao::updateLocalDoneStatesWithEntityKeys(const QStringList& keys, DBConnection& db)
{
    vqlocalsyncentitykeyrecorddao_detail::updateAll(VQLocalSyncEntityKeyRecord::AppliedLocally, keys, db);
}

void VQLocalSyncEntityKeyRecordDao::updateDoneStatesWithEntityKeys(const QStringList& keys, DBConnection& db)
{
    vqlocalsyncentitykeyrecorddao_detail::updateAll(VQLocalSyncEntityKeyRecord::Confirmed, keys, db);
}

bool VQLocalSyncEntityKeyRecordDao::deleteByKey(const QString& key, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `localsyncentitykeyrecord` where `syncentitykey`=?"), key);
}

void VQLocalSyncEntityKeyRecordDao::deleteByEntityKeys(const QStringList& keys, DBConnection& db)
{
    for (const QString& key : keys)
        (void)deleteByKey(key, db);
}

bool VQLocalSyncEntityKeyRecordDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `localsyncentitykeyrecord`"));
}

namespace vqlocalsyncentitykeyrecorddao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQLocalSyncEntityKeyRecordDao,
                                               {"localsyncentitykeyrecord"},
                                               &VQLocalSyncEntityKeyRecordDao::deleteAllWithDB);
} // namespace vqlocalsyncentitykeyrecorddao_registration
