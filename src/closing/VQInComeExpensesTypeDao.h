#pragma once

class DBConnection;

// The cash income and expense items, `in_come_expenses_type`, filled by the data download.
class VQInComeExpensesTypeDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQInComeExpensesTypeDao() = delete;
};
