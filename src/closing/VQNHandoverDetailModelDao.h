#pragma once

class DBConnection;

// The display rows of a sectioned handover, `VQNHandoverDetailModel`.
class VQNHandoverDetailModelDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNHandoverDetailModelDao() = delete;
};
