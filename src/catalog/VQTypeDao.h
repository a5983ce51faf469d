#pragma once

#include "catalog/VQType.h"

#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// The local category table `type`. Every list is in the store's display order:
// a category with a `type_option` row takes that row's order (and may be hidden
// from this device by it); one without keeps its own `order`. Lists and lookups
// open their own database block; writes run on the caller's connection.
class VQTypeDao {
public:
    using List = QList<std::shared_ptr<VQType>>;

    // Creates the table and adds `parentUid` and `categoryType` (entity
    // "SyncCategory"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithParentUid(DBConnection& db);
    static bool alterTableWithCategoryType(DBConnection& db);

    // With the second-level option on, first-level categories only; else both
    // levels in one order. Hidden categories left out.
    static List findAll();
    // The same, hidden categories kept.
    static List findAllIncludeHide();
    static List findAllIncludeHideWithIsDisplaySecondProductType(bool isDisplaySecondProductType);
    // Both levels, hidden ones left out.
    static List findAllByBigPictureMode();
    // The children of a category, hidden ones left out (or kept).
    static List findSecondProductTypesWithTypeUid(std::int64_t typeUid);
    static List findSecondProductTypesContainsHideFromClientWithTypeUid(std::int64_t typeUid);
    // Every category whose parent is neither NULL nor "0".
    static List findSecondProductTypes();

    // Whether the category has an enabled child.
    static bool hasSecondTypesByUid(std::int64_t uid);
    // The enabled category with its own `order`, or nullptr.
    static std::shared_ptr<VQType> findTypeByUid(std::int64_t uid);

    // Upsert of one cloud category record: `order` becomes 10000; the parent
    // and the kind are left as they are.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    // Marks the category deleted (-1): the row stays, no read returns it.
    [[nodiscard]] static bool virtualDeleteByUid(std::int64_t uid, DBConnection& db);
    // Queues the category notice on the main queue, then empties the table.
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
