#pragma once

class DBConnection;

// The handover records kept on the device, `VQNHandoverLocalHistory`.
class VQNHandoverLocalHistoryDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNHandoverLocalHistoryDao() = delete;
};
