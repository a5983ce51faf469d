#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `charge_rule` as the cloud entity "SyncChargeRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQChargeRule : public VQObject {
public:
    VQChargeRule() = default;
    VQChargeRule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t customerCategoryUid = 0;
    platform::Decimal requireAmount;
    std::int32_t chargeType = 0;
    std::int64_t chargeShoppingCardRuleUid = 0;
    std::int32_t giftType = 0;
    platform::Decimal giftAmount;
    platform::Decimal giftPoint;
    std::int64_t giftCouponUid = 0;
    std::int64_t giftShoppingCardRuleUid = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardTimes = 0;
    std::int32_t rewardCycle = 0;
    QString expiredDate;
    std::int32_t enable = 0;
    QString showInRShop;
    QString showInEShop;
};
