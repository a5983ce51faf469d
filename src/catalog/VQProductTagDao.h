#pragma once

#include "catalog/VQProductTag.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `producttag`, filled by the data synchronisation.
class VQProductTagDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductTag>> findAll();
    static std::shared_ptr<VQProductTag> findByUid(std::int64_t uid);
    // The tags of a group; group 0 holds the tags without a group.
    static QList<std::shared_ptr<VQProductTag>> findByGroupUid(std::int64_t groupUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
