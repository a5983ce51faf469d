#pragma once

class DBConnection;

// The reserved products and services, `VQNReservationDepositProduct`.
class VQNReservationDepositProductDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNReservationDepositProductDao() = delete;
};
