#pragma once

class DBConnection;

// The box-payment service configuration, `box_pay_config`, filled by the data download.
class VQIBoxPayConfigDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQIBoxPayConfigDao() = delete;
};
