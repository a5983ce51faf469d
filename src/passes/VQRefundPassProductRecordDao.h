#pragma once

class DBConnection;

// The refunds of members' cards during a shift (table `VQRefundPassProductRecord`; `_ID` is never
// written, so every row keeps a NULL key and none collides).
class VQRefundPassProductRecordDao {
public:
    // Creates the table when missing; whether the create
    // statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQRefundPassProductRecordDao() = delete;
};
