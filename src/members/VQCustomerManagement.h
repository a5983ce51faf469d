#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customermanagement` as the cloud entity "SyncCustomerManagement" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerManagement : public VQObject {
public:
    VQCustomerManagement() = default;
    VQCustomerManagement(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    QString membershipCardImagePath;
    QString promotionCouponUidForFresher;
    QString promotionCouponUidForTicketComment;
    std::int32_t rewardPointForFresher = 0;
    QString defaultCategoryUidForFresher;
    std::int32_t rewardPointForReferrer = 0;
    QString rewardCouponUidForReferrer;
    std::int32_t customerDayType = 0;
    std::int32_t customerDay = 0;
    platform::Decimal customerDayPointMultiple;
    QString defaultCategoryUidForClient;
};
