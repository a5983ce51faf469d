#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's common attributes (Commom = Common), a row of
// `product_common_attribute`: member points, guider commission, timed-service
// minutes, batch and stock settings, PLU code, brand, preparation time.
class VQProductCommomAttribute : public VQObject {
public:
    VQProductCommomAttribute() = default;
    VQProductCommomAttribute(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t productUid = 0;
    platform::Decimal rewardPoint; // non-zero: the product earns special points
    int canAppointed = 0;          // 1: can be booked for a reservation
    std::int64_t commissionType = 0;
    platform::Decimal commissionValue;
    std::int64_t rewardPointType = 0; // 0: points per unit; else a percentage of the line's net amount
    int isTiming = 0;                 // non-zero: a timed service
    int minutesForSalePrice = 0;
    int atLeastMinutes = 0;
    int enableBatch = 0;
    std::int64_t stockDeductionType = 0;
    QString pluCode; // a code as the scale knows it, not always a number
    std::int64_t brandUid = 0;
    platform::Decimal stockPosition;
    std::int64_t discardPriceType = 0;
    int preparationTime = 0;
    bool isPacking = false; // kept locally only: the cloud does not send it
};
