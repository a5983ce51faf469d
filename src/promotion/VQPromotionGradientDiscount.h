#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A tiered discount of a rule of type "PromotionGradientDiscount" (table
// `promotion_gradient_discount`): what qualifies, what is measured and how the reduction is expressed.
class VQPromotionGradientDiscount : public VQObject {
public:
    VQPromotionGradientDiscount() = default;
    VQPromotionGradientDiscount(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t promotionRuleUid = 0;
    std::int64_t promotionProductSelectionRuleUid = 0;
    std::int32_t discountType = 0;
    std::int32_t preferentialType = 0;
    std::int32_t limitSameProduct = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionGradientDiscount& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionGradientDiscount& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
