#pragma once

class DBConnection;

// The summary rows of a classic handover, `VQNHandoverCellData`.
class VQNHandoverCellDataDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNHandoverCellDataDao() = delete;
};
