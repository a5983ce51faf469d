#pragma once

class DBConnection;

// The local order and visibility of the pay methods, `VQPayMethodSorting`.
class VQPayMethodSortingDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQPayMethodSortingDao() = delete;
};
