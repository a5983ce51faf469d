#pragma once

#include "promotion/VQPromotionGradientDiscountItem.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionGradientDiscount;

// Data access of the local table `promotion_gradient_discount_item`: class operations only.
class VQPromotionGradientDiscountItemDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_gradient_discount_item");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionGradientDiscountItem");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The tiers of the given discounts, in database order; nothing for an
    // empty list (no statement runs).
    static FoundRows<VQPromotionGradientDiscountItem> findByGradientDiscounts(
        const QList<std::shared_ptr<VQPromotionGradientDiscount>>& gradientDiscounts);
    static DBRead<RowList<VQPromotionGradientDiscountItem>> findByGradientDiscountUid(std::int64_t gradientDiscountUid);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionGradientDiscountItemDao() = delete;
};
