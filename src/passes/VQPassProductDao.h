#pragma once

#include "passes/VQPassProduct.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `pass_product`, filled by the data synchronisation.
class VQPassProductDao {
public:
    // The table, then its later columns (each new one marks "SyncPassProduct").
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The pass products shown in the store: `showInRShop` "1" or empty text.
    static QList<std::shared_ptr<VQPassProduct>> findAllShowInRShop();
    // The pass product with that uid, or nullptr.
    static std::shared_ptr<VQPassProduct> findByPassProductUid(std::int64_t uid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
