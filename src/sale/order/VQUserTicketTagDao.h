#pragma once

#include "sale/order/VQUserTicketTag.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Tables `user_ticket_tag` and `user_ticket_tag_group`, filled only by the
// data download. The finders run their own database block and see only
// enabled tags.
class VQUserTicketTagDao {
public:
    using Tags = QList<std::shared_ptr<VQUserTicketTag>>;
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static Tags findAll();
    static std::shared_ptr<VQUserTicketTag> findByUid(std::int64_t uid);
    static Tags findByGroupUid(std::int64_t groupUid);
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};

class VQUserTicketTagGroupDao {
public:
    using Groups = QList<std::shared_ptr<VQUserTicketTagGroup>>;
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static Groups findAll();
    static std::shared_ptr<VQUserTicketTagGroup> findByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
