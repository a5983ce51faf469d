#pragma once

#include "push/VQNotifyStamp.h"

#include <optional>

class DBConnection;

// The last message seen per message type, `notify_stamp`.
class VQNotifyStampDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // The stamp of the online-order messages (type 2000), or nothing (also
    // when the table is not there yet). Opens its own database block.
    static std::optional<VQNotifyStamp> findLastOrderData();

    VQNotifyStampDao() = delete;
};
