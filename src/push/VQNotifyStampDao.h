#pragma once

class DBConnection;

// The last message seen per message type, `notify_stamp`.
class VQNotifyStampDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQNotifyStampDao() = delete;
};
