#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// One tier of a tiered discount (table `promotion_gradient_discount_item`): its threshold and its
// reduction.
class VQPromotionGradientDiscountItem : public VQObject {
public:
    VQPromotionGradientDiscountItem() = default;
    VQPromotionGradientDiscountItem(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t promotionGradientDiscountUid = 0;
    platform::Decimal requireQuantity;
    platform::Decimal deductAmount;
    platform::Decimal specialAmount;
    platform::Decimal discount;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionGradientDiscountItem& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionGradientDiscountItem& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
