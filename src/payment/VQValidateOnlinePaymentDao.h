#pragma once

class DBConnection;

// Wallet payments for trade certificates, `validate_online_payment`.
class VQValidateOnlinePaymentDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQValidateOnlinePaymentDao() = delete;
};
