#pragma once

class DBConnection;

// The notices of the message centre, `notify_message_new`.
class VQNotifyMessageDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNotifyMessageDao() = delete;
};
