#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQUser;

// The local table `user`: the store account as the data synchronisation
// downloads it ("SyncUser"; the cloud's "id" is the column `_id`).
// Rows read here never carry the password: the store password lives in the
// keychain, and a downloaded row must not replace it.
class VQUserDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncUser");

    // Creates the table when missing, then adds `secondIndustry`; answers
    // whether the creation statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // A schema step of "SyncUser": marks it for a full download when the column is new.
    static bool alterTableWithSecondIndustry(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    static QList<std::shared_ptr<VQUser>> findAll();
    // The first row whose account is exactly this text (case and blanks count).
    static std::shared_ptr<VQUser> findByAccount(const QString& account);
    static std::shared_ptr<VQUser> findById(std::int64_t _id);

    VQUserDao() = delete;
};
