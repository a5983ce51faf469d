#pragma once

class DBConnection;

// The state of reservations taken to the till, `VQNReservationOrderStatus`.
class VQNReservationOrderStatusDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNReservationOrderStatusDao() = delete;
};
