#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A combo row (table `promotion_combos`): one product of a combo group, its pieces per set, its
// surcharge per piece, its position and its option package.
class VQPromotionCombos : public VQObject {
public:
    VQPromotionCombos() = default;
    VQPromotionCombos(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    std::int64_t productUid = 0;
    double productQuantity = 0;
    std::int64_t comboGroupUid = 0;
    platform::Decimal comboPrice;
    QString comboName;
    std::int64_t promotionOptionPackageUid = 0;
    QString sortValue;
    platform::Decimal additionMoney;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionCombos& other) const { return uid == other.uid; }

    // Same product, equal pieces and equal set price.
    bool isEqualToItem(const VQPromotionCombos& other) const;
};

inline std::size_t qHash(const VQPromotionCombos& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
