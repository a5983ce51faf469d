#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQCustomerCategoryDiscountModel;

// Member category discounts per product category, `customer_category_discount`.
class VQCustomerCategoryDiscountDao {
public:
    // The cloud entity registered for a full download when the table is new.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomerCategoryDiscount");

    // No statement of its own is laid down for this table: it has the columns the cloud mapping of
    // `SyncCustomerCategoryDiscount` writes. Its owner may refine the types.

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    // The rows of a member category, the highest row uid first (by number:
    // the column holds texts). Opens a database block.
    static QList<std::shared_ptr<VQCustomerCategoryDiscountModel>> findByID(std::int64_t customerCategoryUid);

    VQCustomerCategoryDiscountDao() = delete;
};
