#pragma once

class DBConnection;

// Partner platform payments of orders, `VQThirdPayRequest`.
class VQThirdPayRequestDao {
public:
    // Nothing lays down this table's columns yet: it holds the fields the partner card platform's
    // users read, in the row-class naming of the device's own tables. Its owner completes it with
    // the record.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQThirdPayRequestDao() = delete;
};
