#pragma once

class DBConnection;

// Partner card recharge requests, `VQThirdBlueCardRechargeRequest`.
class VQThirdBlueCardRechargeRequestDao {
public:
    // Nothing lays down this table's columns yet: it holds the fields the partner card platform's
    // users read, in the row-class naming of the device's own tables. Its owner completes it with
    // the record.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQThirdBlueCardRechargeRequestDao() = delete;
};
