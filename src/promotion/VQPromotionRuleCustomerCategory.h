#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A member category that a members-only rule admits (table `promotion_rule_customer_category`).
class VQPromotionRuleCustomerCategory : public VQObject {
public:
    VQPromotionRuleCustomerCategory() = default;
    VQPromotionRuleCustomerCategory(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int64_t _id = 0;
    std::int64_t ruleUserId = 0;
    std::int64_t ruleUid = 0;
    std::int64_t customerUserId = 0;
    std::int64_t customerCategoryUid = 0;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionRuleCustomerCategory& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionRuleCustomerCategory& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
