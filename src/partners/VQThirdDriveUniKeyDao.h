#pragma once

class DBConnection;

// The store's device keys of the partner card web service, `driveUniKey`.
class VQThirdDriveUniKeyDao {
public:
    // Nothing lays down this table's columns yet: it holds the fields the partner card platform's
    // users read, in the row-class naming of the device's own tables. Its owner completes it with
    // the record.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQThirdDriveUniKeyDao() = delete;
};
