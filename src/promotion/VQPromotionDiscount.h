#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A product discount of a rule of type "PromotionProductDiscount" (table `promotion_discount`): the
// percentage of the selling price paid.
class VQPromotionDiscount : public VQObject {
public:
    VQPromotionDiscount() = default;
    VQPromotionDiscount(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    std::int64_t productUid = 0;
    platform::Decimal discount;
    std::int64_t promotionProductSelectionRuleUid = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionDiscount& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionDiscount& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
