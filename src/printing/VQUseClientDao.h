#pragma once

class DBConnection;

// Which kitchen printers forward to a kitchen display client, `user_client`.
class VQUseClientDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQUseClientDao() = delete;
};
