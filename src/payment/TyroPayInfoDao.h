#pragma once

class DBConnection;

// Payment data of a Tyro card terminal, `tyro_pay_info`.
class TyroPayInfoDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    TyroPayInfoDao() = delete;
};
