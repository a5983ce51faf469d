#pragma once

class DBConnection;

// The store's suppliers, filled by the data synchronisation.
class VQNSupplierDao {
public:
    // Creates the table when missing; answers whether that succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
