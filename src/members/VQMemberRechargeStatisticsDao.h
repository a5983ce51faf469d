#pragma once

class DBConnection;

// Recharge totals per cashier and payment, `member_recharge_statistics`.
class VQMemberRechargeStatisticsDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQMemberRechargeStatisticsDao() = delete;
};
