#pragma once

#include "catalog/VQCombProductItem.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;

// The pool of item products behind each combination product (a product whose
// `attribute9` is "1"), and the rules that give a combination its stock from
// them. Operations with a connection run on the caller's (inside its block or
// transaction); `findByUID` opens a block of its own.
class VQCombProductItemDao {
public:
    using List = QList<std::shared_ptr<VQCombProductItem>>;

    // A table made anew marks "SyncCombProductItem" for a full download.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static List findByUID(const QString& uid);
    static List findByUID(const QString& uid, DBConnection& db);
    // The sum of the positive stocks of the enabled item products; a
    // combination listed among its own items never counts.
    static platform::Decimal calStock(const QString& uid, DBConnection& db);
    // Whether no item product has stock above zero.
    static bool isSoldOut(const QString& uid, DBConnection& db);
    // A sale (or refund) of the quantity moves each item with positive stock
    // in proportion to its share of the combination's stock, and posts
    // UpdateProductStockNotification on the main queue for each item written.
    // Items without stock are left alone.
    static void updateCombProductStock(
        const QString& uid, const platform::Decimal& stock, bool isRefund, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
