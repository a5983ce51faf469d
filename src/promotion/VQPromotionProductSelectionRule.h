#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A product selection rule (table `promotionproductselectionrule`): every product, or the products its
// entries name. Equal by uid; its hash is the uid.
class VQPromotionProductSelectionRule : public VQObject {
public:
    VQPromotionProductSelectionRule() = default;
    VQPromotionProductSelectionRule(DBResultSet& rs, DBConnection& db);

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    bool isIncludeAll = false;
    bool showBySPU = false;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionProductSelectionRule& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionProductSelectionRule& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
