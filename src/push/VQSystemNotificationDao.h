#pragma once

class DBConnection;

// The cloud's system notifications, `systemnotification`.
class VQSystemNotificationDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQSystemNotificationDao() = delete;
};
