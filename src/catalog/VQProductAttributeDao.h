#pragma once

#include "catalog/VQProductAttribute.h"

#include <QJsonObject>

#include <cstdint>
#include <memory>

class DBConnection;

// The attribute table `product_attribute`. Finders take one trip through the
// database queue each (their `db` forms run on the caller's connection);
// saves and deletions run on the caller's connection, inside its block or
// transaction.
class VQProductAttributeDao {
public:
    using List = VQProductAttribute::List;

    // Creates the table and adds `packageUid`, `isDefault` and `sortValue`
    // (entity "SyncProductAttribute"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    static List findAll();
    // nullptr for uid 0 (without a query) and for a missing row.
    static std::shared_ptr<VQProductAttribute> findByUid(std::int64_t uid);
    static std::shared_ptr<VQProductAttribute> findByUid(std::int64_t uid, DBConnection& db);
    // The attributes of a package; empty for 0.
    static List findByPackageUID(std::int64_t packageUid);
    // The product's attributes in mapping order: an attribute mapped twice is
    // listed twice, a mapping without its attribute is skipped.
    static List findByProductUid(std::int64_t productUid);
    static List findByProductUid(std::int64_t productUid, DBConnection& db);
    // The product's choosable options (group "标签" in any letter case), each
    // once, in mapping order; a mapping with `suggest` 1 makes its option a
    // default for this product (the stored row is unchanged).
    static List findTagByProductUid(std::int64_t productUid);
    static List findTagByProductUid(std::int64_t productUid, DBConnection& db);

    // Product switches: whether an attribute mapped to the product has the
    // group "priceChanging" and the name "disableEntireDiscount" (both in any
    // letter case) with a value whose whole part is 1: the product takes no
    // whole-order discount.
    static bool isDisableEntireDiscountByProductUid(std::int64_t productUid);
    // The same for the exact group "priceChanging" and name "isCurrent": the
    // product's price is asked for at sale time.
    static bool isCurrentByProductUid(std::int64_t productUid);

    // Saves one cloud object: an object with a non-empty "uids" array deletes
    // those attributes and their mappings (true only when every delete
    // succeeded); otherwise the attribute's group, name and value are written
    // (the synchronised package fields stay) and its mappings replaced by
    // those under "sdkProductAttributeMappings". Whether the attribute's
    // write succeeded.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
