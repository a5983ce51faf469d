#pragma once

class DBConnection;

// The cloud kitchen printers, `user_printer`.
class VQUserPrinterDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQUserPrinterDao() = delete;
};
