#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A promotion rule of the local table `promotion_rule` (the fields read so far).
class VQPromotionRule : public VQObject {
public:
    VQPromotionRule() = default;
    VQPromotionRule(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString type;
    QString name;
    int enabled = 0;
    std::int64_t promotionCouponUid = 0;
    bool forCustomer = false;
    bool forEShop = false;
    bool forRShop = false;

    bool operator==(const VQPromotionRule& other) const { return uid == other.uid; }
};
