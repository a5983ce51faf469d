#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `charge_rule_gift_item` as the cloud entity "SyncChargeRuleGiftItem" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQChargeRuleGiftItem : public VQObject {
public:
    VQChargeRuleGiftItem() = default;
    VQChargeRuleGiftItem(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t chargeRuleUid = 0;
    platform::Decimal giftAmount;
    std::int32_t giftPoint = 0;
    std::int64_t giftCouponUid = 0;
    std::int32_t giftType = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardCycle = 0;
    std::int32_t rewardTimes = 0;
    std::int64_t giftShoppingCardRuleUid = 0;
};
