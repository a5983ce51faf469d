#pragma once

class DBConnection;

// The per-category settings table `type_option` (the operations used so far;
// the category lists read it through VQTypeDao).
class VQTypeOptionDao {
public:
    // Creates the table and adds `hideFromClient` (entity
    // "SyncCategoryOption"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
