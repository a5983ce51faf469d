#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A combo group (table `promotion_combo_group`): one set a customer can buy, with its price per set,
// its tile flag and picture.
class VQPromotionComboGroup : public VQObject {
public:
    VQPromotionComboGroup() = default;
    VQPromotionComboGroup(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal comboPrice;
    QString comboName;
    bool showInCategory = false;
    QString defaultImagePath;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionComboGroup& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionComboGroup& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
