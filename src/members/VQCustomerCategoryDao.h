#pragma once

class DBConnection;

// The store's member categories, `customercategory`, filled by the data download.
class VQCustomerCategoryDao {
public:
    // No statement of its own is laid down for this table: it has the columns the cloud mapping of
    // `SyncCustomerCategory` writes. Its owner may refine the types.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCustomerCategoryDao() = delete;
};
