#pragma once

#include "promotion/VQPromotionProductRedemptionNew.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQProduct;
class VQPromotionRule;

// Data access of the local table `promotion_product_redemption_new`: class operations only.
class VQPromotionProductRedemptionNewDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_product_redemption_new");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductRedemptionNew");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The rows of the given rules of type "PromotionProductRedemption"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionProductRedemptionNew> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The option package of the group's first product row; 0 when none.
    static std::int64_t findPromotionOptionPackageUidByRedemptionGroupUid(std::int64_t redemptionGroupUid);
    // The product uids of the group's rows as decimal text, NULLs left out.
    static DBRead<QStringList> findProductUidsByRedemptionGroupUid(std::int64_t redemptionGroupUid);
    // The catalogue's enabled products of the group's rows, in row order;
    // rows whose product is missing or disabled are left out. Opens its own
    // database blocks: never call it from one.
    static QList<std::shared_ptr<VQProduct>> findProductsByRedemptionGroupUid(std::int64_t redemptionGroupUid);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionProductRedemptionNewDao() = delete;
};
