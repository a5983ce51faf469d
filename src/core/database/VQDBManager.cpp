#include "core/database/VQDBManager.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/Clock.h"
#include "core/neighbours/VQCommissionForManualDao.h"
#include "core/neighbours/VQGuiderCommissionDao.h"
#include "core/neighbours/VQSchemeCommissionDao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vqdbmanager_detail {

QString sidePath(const QString& target, const char* suffix)
{
    return target + QLatin1String(suffix);
}

// Copies `from` to `to` without ever replacing an existing `to`: the copy is
// made beside the target and then moved in with a no-replace rename.
bool copyWithoutReplacing(const QString& from, const QString& to)
{
    if (QFile::exists(to))
        return false;
    const QString partial = sidePath(to, ".partial");
    QFile::remove(partial);
    if (!QFile::copy(from, partial))
        return false;
    if (!QFile::rename(partial, to)) { // QFile::rename never overwrites
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace vqdbmanager_detail

bool VQDBManager::encryptDatabase(const QString& sourcePath, const QString& targetPath, const QString& encryptKey)
{
    if (!QFile::exists(sourcePath))
        return false;
    // Exporting into an existing file would merge two databases; the caller
    // keeps its source for another attempt instead.
    if (QFile::exists(targetPath))
        return false;
    const QString exportPath = vqdbmanager_detail::sidePath(targetPath, ".export");
    QFile::remove(exportPath);

    bool ok = false;
    {
        DBConnection source(sourcePath);
        if (!source.open())
            return false;
        // Path and key are bound, never pasted into the SQL text.
        ok = source.executeUpdate(QStringLiteral("ATTACH DATABASE ? AS encrypted KEY ?;"), exportPath, encryptKey)
            && source.executeUpdate(QStringLiteral("SELECT sqlcipher_export('encrypted');"))
            && source.executeUpdate(QStringLiteral("DETACH DATABASE encrypted;"));
        source.close();
    }
    if (ok)
        ok = QFile::rename(exportPath, targetPath);
    if (!ok)
        QFile::remove(exportPath);
    return ok;
}

void VQDBManager::initDB()
{
    const QString oldPlain = VQDatabase::getOldDBPath();
    const QString oldEncrypted = VQDatabase::getOldEncryptDBPath();
    if (QFile::exists(oldPlain)) {
        if (encryptDatabase(oldPlain, oldEncrypted, VQDatabase::databaseKey()))
            VQDatabase::clearDBWithPath(oldPlain);
    }

    const QString ledRixPath = VQDatabase::getLedRixPath();
    if (!QDir().mkpath(ledRixPath))
        return;

    if (QFile::exists(oldEncrypted)) {
        if (vqdbmanager_detail::copyWithoutReplacing(oldEncrypted, VQDatabase::getEncryptDBPath()))
            VQDatabase::clearDBWithPath(oldEncrypted);
    }
}

void VQDBManager::compatibleWithOldVersion()
{
    VQDatabase::inDatabase([](DBConnection& db) {
        // Before the first data download the tables do not exist yet.
        DBConnection::ExpectedFailures expected(db);
        if (!db.columnExists(QStringLiteral("_uid"), QStringLiteral("VQGuiderCommission")))
            updateBeautyGuiderWithDB(db);
    });
}

void VQDBManager::updateBeautyGuiderWithDB(DBConnection& db)
{
    // Each table on its own: one not created yet must not keep the others full.
    const bool guider = VQGuiderCommissionDao::deleteAllWithDB(db);
    const bool scheme = VQSchemeCommissionDao::deleteAllWithDB(db);
    const bool manual = VQCommissionForManualDao::deleteAllWithDB(db);
    if (!(guider && scheme && manual))
        qCDebug(lcDatabase) << "commission tables not all emptied (not created yet)";
}

void VQDBManager::deleteAllocationByBeforeOneMonth()
{
    VQDatabase::inDatabase([](DBConnection& db) {
        // The sync table comes with the first data download.
        DBConnection::ExpectedFailures expected(db);
        // Stock-flow notices (types 12, 13, 14) older than 30 days; the sync
        // subsystem's VQSyncDao runs the same purge on its own connection.
        const QString before =
            platform::Clock::now().addSecs(-2592000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!db.executeUpdate(QStringLiteral("delete from `sync` where `datetime`<? and `sync_type` in (12,13,14)"),
                              before))
            qCDebug(lcDatabase) << "old transfer records not pruned";
    });
}

bool VQDBManager::executeUpdateUseTransaction(const QStringList& sqls, const QList<QVariantList>& argumentLists)
{
    if (sqls.size() != argumentLists.size())
        return false;
    return VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        if (!executeUpdate(sqls, argumentLists, db))
            qCDebug(lcDatabase) << "a statement of the list failed; the others still run";
    });
}

bool VQDBManager::executeUpdate(const QStringList& sqls, const QList<QVariantList>& argumentLists, DBConnection& db)
{
    if (sqls.size() != argumentLists.size())
        return false;
    bool all = true;
    for (qsizetype i = 0; i < sqls.size(); ++i) {
        if (!db.executeUpdate(sqls.at(i), argumentLists.at(i)))
            all = false;
    }
    return all;
}

bool VQDBManager::tableExists(const QString& tableName, DBConnection& db)
{
    return db.tableExists(tableName);
}

bool VQDBManager::deleteAllTablesWithLogoff(bool logoff)
{
    return VQDatabase::inTransaction([logoff](DBConnection& db, bool&) { localdatawipe::run(logoff, db); });
}
