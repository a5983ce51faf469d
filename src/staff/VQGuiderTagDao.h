#pragma once

class DBConnection;

// Guider tags, `guidertag`: stored as synchronised; nothing reads them yet.
class VQGuiderTagDao {
public:
    // Creates the table when missing; whether the create statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQGuiderTagDao() = delete;
};
