#pragma once

#include "catalog/VQCateSetting.h"

#include <cstdint>
#include <memory>

class DBConnection;

// The per-product settings table `cate_setting` (the operations used so far).
class VQCateSettingDao {
public:
    // Creates the table and adds `sellState`, `isWeighing` and
    // `labelPrinterUids` (entity "SyncCate"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // The product's settings (the first row when there are several), or
    // nullptr. The second form runs on the caller's connection.
    static std::shared_ptr<VQCateSetting> findByProductUid(std::int64_t productUid);
    static std::shared_ptr<VQCateSetting> findByProductUid(std::int64_t productUid, DBConnection& db);
};
