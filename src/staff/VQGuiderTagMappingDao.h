#pragma once

class DBConnection;

// Which guider carries which tag, `guidertagmapping`: stored as synchronised; nothing reads it yet.
class VQGuiderTagMappingDao {
public:
    // Creates the table when missing; whether the create statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQGuiderTagMappingDao() = delete;
};
