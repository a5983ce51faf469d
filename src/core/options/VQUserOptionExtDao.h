#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>

#include <memory>

class DBConnection;
class VQUserOptionExt;

// Data access of `user_option_ext`. The forms without a connection open their
// own database block and must not be called from inside one.
class VQUserOptionExtDao : public VQObject {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncUserOptionExt");

    // On a database without the table, marks the entity for a full download;
    // then creates the table and its index. Answers whether the creation
    // statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool createUserIdIndex(DBConnection& db);

    // Replaces the row from the store-option message, inside the caller's
    // transaction, and hands the new row to the application context. A missing
    // key stores NULL; the user id is kept unless the message brings one.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);

    static std::shared_ptr<VQUserOptionExt> getUserOptionExt();
    static std::shared_ptr<VQUserOptionExt> getUserOptionExtWithDB(DBConnection& db);

    [[nodiscard]] static bool deleteAll();
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
