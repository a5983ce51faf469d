#pragma once

class DBConnection;

// The prepaid card sales kept for the handover, `VQBuyPrepaidCardRecord`.
class VQBuyPrepaidCardRecordDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQBuyPrepaidCardRecordDao() = delete;
};
