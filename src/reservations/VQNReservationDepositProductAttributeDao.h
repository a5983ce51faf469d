#pragma once

class DBConnection;

// The attributes chosen for reserved products, `VQNReservationDepositProductAttribute`.
class VQNReservationDepositProductAttributeDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNReservationDepositProductAttributeDao() = delete;
};
