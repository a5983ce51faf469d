#pragma once

class DBConnection;

// The prepaid card rules, `prepaidcardrule`, filled by the data download.
class VQPrepaidcardruleDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQPrepaidcardruleDao() = delete;
};
