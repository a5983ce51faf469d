#pragma once

class DBConnection;

// The urge counts an extension device keeps per mark number, `VQNClientReminder`.
class VQNClientReminderDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNClientReminderDao() = delete;
};
