#pragma once

#include "promotion/VQPromotionGradientDiscount.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_gradient_discount`: class operations only.
class VQPromotionGradientDiscountDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_gradient_discount");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionGradientDiscount");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithLimitSameProduct(DBConnection& db);
    // The rows of the given rules of type "PromotionGradientDiscount"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionGradientDiscount> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static DBRead<RowList<VQPromotionGradientDiscount>> findAll();
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionGradientDiscount>> findByDate(const QDateTime& date);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionGradientDiscountDao() = delete;
};
