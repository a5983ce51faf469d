#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DBConnection;

// Work on the database as a whole: the start-up move of older database files
// into the current encrypted file, compatibility updates of old tables,
// pruning, and statement lists for data synchronisation.
class VQDBManager : public VQObject {
public:
    // Moves older database files into the current one (files only; opens no
    // connection to the current database). A file whose data has not reached
    // the current database is never deleted.
    static void initDB();
    // Launch steps: their failures are logged, never stop the launch. Steps
    // on tables not created yet are expected to fail and log quietly.
    static void compatibleWithOldVersion();
    static void updateBeautyGuiderWithDB(DBConnection& db);
    static void deleteAllocationByBeforeOneMonth();

    // Exports a plain database into an encrypted file under the key. The
    // export is written to a side file first and renamed into place only when
    // complete, so a failed export never leaves a partial target behind.
    [[nodiscard]] static bool encryptDatabase(const QString& sourcePath, const QString& targetPath,
                                              const QString& encryptKey);

    // Runs the statements in order, each with the argument list at the same
    // position, in one transaction; nothing when the lists differ in length.
    // A failing statement does not stop the others (a failure of the file
    // rolls all of them back). Answers whether the transaction committed.
    [[nodiscard]] static bool executeUpdateUseTransaction(const QStringList& sqls,
                                                          const QList<QVariantList>& argumentLists);
    // The same on the caller's connection, inside the caller's block; answers
    // whether every statement succeeded (false when the lists differ).
    [[nodiscard]] static bool executeUpdate(const QStringList& sqls, const QList<QVariantList>& argumentLists,
                                            DBConnection& db);
    [[nodiscard]] static bool tableExists(const QString& tableName, DBConnection& db);

    // Empties the local tables in one exclusive transaction on the database
    // queue and waits for its commit: always the tables the store's data
    // download fills; at log-off (`logoff` true) also orders, parked orders,
    // queued requests, options (their cache is dropped), sync and local
    // records, and the edition is reset. A step that fails (a table that does
    // not exist yet) leaves the others unaffected; only a failure of the file
    // rolls the whole wipe back. Answers whether the wipe was committed. Must
    // not be called from inside a database block.
    [[nodiscard]] static bool deleteAllTablesWithLogoff(bool logoff);
};
