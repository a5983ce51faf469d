#pragma once

class DBConnection;

// This device and the devices it paired with, `local_device`.
class VQLocalDeviceDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQLocalDeviceDao() = delete;
};
