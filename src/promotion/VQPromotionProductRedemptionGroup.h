#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A redemption group of the new form (table `promotion_product_redemption_group`): the total the
// admitted lines must reach, the price and the selection rule.
class VQPromotionProductRedemptionGroup : public VQObject {
public:
    VQPromotionProductRedemptionGroup() = default;
    VQPromotionProductRedemptionGroup(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t promotionRuleUid = 0;
    platform::Decimal requireTotalAmount;
    platform::Decimal redemptionPrice;
    std::int64_t promotionProductSelectionRuleUid = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionProductRedemptionGroup& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionProductRedemptionGroup& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
