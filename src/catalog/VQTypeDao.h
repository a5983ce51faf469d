#pragma once

#include "catalog/VQType.h"

#include <QList>

#include <memory>

class DBConnection;

// The local category table `type` (the operations used so far).
class VQTypeDao {
public:
    // Creates the table and adds `parentUid` and `categoryType` (entity
    // "SyncCategory"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // The enabled categories in the store's display order: a category with a
    // `type_option` row takes that row's order and is left out when the row
    // hides it from this device; one without keeps its own `order`. With the
    // option for second-level categories on, only first-level ones.
    static QList<std::shared_ptr<VQType>> findAll();
    // The same, keeping the categories hidden from this device.
    static QList<std::shared_ptr<VQType>> findAllIncludeHide();
};
