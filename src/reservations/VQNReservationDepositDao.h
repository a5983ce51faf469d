#pragma once

class DBConnection;

// The reservations with deposit, `VQNReservationDeposit`.
class VQNReservationDepositDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNReservationDepositDao() = delete;
};
