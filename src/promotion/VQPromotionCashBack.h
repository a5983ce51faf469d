#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A cash-back row of a rule of type "PromotionCashBack" (table `promotion_cash_back`): the amount that
// earns one back, the money per back and the most backs per order.
class VQPromotionCashBack : public VQObject {
public:
    VQPromotionCashBack() = default;
    VQPromotionCashBack(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal requireAmount;
    platform::Decimal backAmount;
    std::int64_t promotionProductSelectionRuleUid = 0;
    std::int32_t stackableQuantity = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionCashBack& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionCashBack& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
