#pragma once

#include "catalog/VQProductTagGroup.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `producttaggroup`, filled by the data synchronisation.
class VQProductTagGroupDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every group in table order.
    static QList<std::shared_ptr<VQProductTagGroup>> findAll();
    static std::shared_ptr<VQProductTagGroup> findByUid(std::int64_t uid);
    // What a tag picker shows: every group and the built-in "默认分组" (uid 0),
    // by ascending `orderIndex` (table order among equals).
    static QList<std::shared_ptr<VQProductTagGroup>> findAllWithDefaultGroup();
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
