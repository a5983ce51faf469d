#pragma once

#include <QList>

#include <memory>

class DBConnection;
class VQPayMethodSorting;

// The local order and visibility of the pay methods, `VQPayMethodSorting`.
class VQPayMethodSortingDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQPayMethodSorting>> findAll();
    // Inserts the row's code, order and hidden flag (the `_ID` stays empty).
    static bool saveData(const VQPayMethodSorting& data, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);

    VQPayMethodSortingDao() = delete;
};
