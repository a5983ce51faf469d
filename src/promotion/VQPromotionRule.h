#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A promotion rule of the local table `promotion_rule`: its kind, validity, on/off flag, target
// groups, time windows, limits and pay methods. Equal by uid; its hash is the uid.
class VQPromotionRule : public VQObject {
public:
    VQPromotionRule() = default;
    VQPromotionRule(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString type;
    QString name;
    QDateTime startDate;
    QDateTime endDate;
    std::int32_t enabled = 0;
    std::int32_t discountHighPriceProductFirst = 0;
    std::int32_t maxDiscountableQuantity = 0;
    std::int64_t promotionCouponUid = 0;
    bool forCustomer = false;
    bool enjoyCustomerDiscount = false;
    QString cronExpression;
    QString excludeDateTime;
    bool forEShop = false;
    bool forRShop = false;
    std::int32_t useType = 0;
    std::int32_t shoppingCardRuleUserId = 0;
    std::int64_t shoppingCardRuleUid = 0;
    QString sortValue;
    QString paymethods;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionRule& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionRule& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
