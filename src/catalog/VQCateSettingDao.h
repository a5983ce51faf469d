#pragma once

#include "catalog/VQCateSetting.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// The per-product settings table `cate_setting`, filled by the data
// synchronisation.
class VQCateSettingDao {
public:
    // Creates the table and adds `sellState`, `isWeighing` and
    // `labelPrinterUids` (entity "SyncCate"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    static QList<std::shared_ptr<VQCateSetting>> findAll();
    // The product's settings (the first row when there are several), or
    // nullptr. The second form runs on the caller's connection.
    static std::shared_ptr<VQCateSetting> findByProductUid(std::int64_t productUid);
    static std::shared_ptr<VQCateSetting> findByProductUid(std::int64_t productUid, DBConnection& db);
    // Whether the product is offered on self-service devices by its own row;
    // off without one.
    static bool canSelfHelp(std::int64_t productUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
