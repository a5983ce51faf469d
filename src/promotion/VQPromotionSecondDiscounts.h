#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A product of a second-product rule (table `promotion_half_price`), carrying the percentage of its
// own group (50 when the group row is missing).
class VQPromotionSecondDiscounts : public VQObject {
public:
    VQPromotionSecondDiscounts() = default;
    VQPromotionSecondDiscounts(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    std::int64_t groupUid = 0;
    std::int64_t productUid = 0;
    platform::Decimal secondProductDiscount;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionSecondDiscounts& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionSecondDiscounts& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
