#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// One entry of a product selection rule (table `promotionproductselectionruleitem`): a product,
// category or product tag, included (1) or excluded (2).
class VQPromotionProductSelectionRuleItem : public VQObject {
public:
    VQPromotionProductSelectionRuleItem() = default;
    VQPromotionProductSelectionRuleItem(DBResultSet& rs, DBConnection& db);

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t productSelectionRuleUid = 0;
    QString entityType;
    std::int64_t entityKey = 0;
    std::int32_t includeType = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionProductSelectionRuleItem& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionProductSelectionRuleItem& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
