#pragma once

class DBConnection;
struct VQNReservationDeposit;

// The reservations with deposit, `VQNReservationDeposit`.
class VQNReservationDepositDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Stores the reservation's own row under its uid (insert or update);
    // whether it was written. A reservation without uid is refused.
    static bool saveData(const VQNReservationDeposit& reservation, DBConnection& db);

    VQNReservationDepositDao() = delete;
};
