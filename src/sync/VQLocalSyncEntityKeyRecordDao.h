#pragma once

#include "sync/VQLocalSyncEntityKeyRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `localsyncentitykeyrecord`: one row per sync entity key the
// device has learnt, with its state. The finders open their own database block
// (call them outside one); every other operation runs on the caller's.
class VQLocalSyncEntityKeyRecordDao {
public:
    using Record = std::shared_ptr<VQLocalSyncEntityKeyRecord>;

    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<Record> findAll();
    static Record findByKey(const QString& key);
    static QList<Record> findByState(std::int64_t state);
    // Fails for a key that has a row already: the row keeps its state.
    [[nodiscard]] static bool saveData(const VQLocalSyncEntityKeyRecord& record, DBConnection& db);
    // Each record on its own; one that fails does not stop the others.
    static void saveDatas(const QList<Record>& records, DBConnection& db);
    // Sets the state whatever it was; a key without a row changes nothing.
    [[nodiscard]] static bool updateState(std::int64_t state, const QString& key, DBConnection& db);
    static void updateRequestedStatesWithEntityKeys(const QStringList& keys, DBConnection& db);
    static void updateLocalDoneStatesWithEntityKeys(const QStringList& keys, DBConnection& db);
    static void updateDoneStatesWithEntityKeys(const QStringList& keys, DBConnection& db);
    [[nodiscard]] static bool deleteByKey(const QString& key, DBConnection& db);
    static void deleteByEntityKeys(const QStringList& keys, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
