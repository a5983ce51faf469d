#pragma once

#include "catalog/VQProductCustomerPrice.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_customer_price`, filled by the data synchronisation.
class VQProductCustomerPriceDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncProductCustomerPrice");

    // The table, then its four later columns; answers whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductCustomerPrice>> findAllWithDB(DBConnection& db);
    // The member's own entry for the product; nothing for member uid 0,
    // without reading the table.
    static std::shared_ptr<VQProductCustomerPrice> findByProductUidCustomerUid(std::int64_t productUid,
                                                                               std::int64_t customerUid);
    // The member category's entry for the product; nothing for category uid 0.
    static std::shared_ptr<VQProductCustomerPrice> findByProductUidCategoryUid(std::int64_t productUid,
                                                                               std::int64_t categoryUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
