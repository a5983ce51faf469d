#pragma once

class DBConnection;

// The cloud label printers, `user_label_printer`.
class VQUserLabelPrinterDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQUserLabelPrinterDao() = delete;
};
