#pragma once

class DBConnection;

// The points each order earned, `VQOrderPointsLog`, kept by the device.
class VQOrderPointsLogDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQOrderPointsLogDao() = delete;
};
