#pragma once

#include "catalog/VQPhoto.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;

// Data access of `photo`, the products' pictures, filled by the data
// synchronisation (the finders the picture lookups use).
class VQPhotoDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncProductImage");

    // The table, then its three later columns; answers whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQPhoto>> findByBarcode(const QString& barcode);
    // The cover picture of that barcode, or nullptr.
    static std::shared_ptr<VQPhoto> findCoverByBarcode(const QString& barcode);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
