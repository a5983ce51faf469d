#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A product that may be redeemed in a redemption group of the new form (table
// `promotion_product_redemption_new`).
class VQPromotionProductRedemptionNew : public VQObject {
public:
    VQPromotionProductRedemptionNew() = default;
    VQPromotionProductRedemptionNew(DBResultSet& rs, DBConnection& db);

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t promotionRuleUid = 0;
    std::int64_t promotionProductRedemptionGroupUid = 0;
    std::int64_t productUid = 0;
    std::int64_t promotionOptionPackageUid = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionProductRedemptionNew& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionProductRedemptionNew& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
