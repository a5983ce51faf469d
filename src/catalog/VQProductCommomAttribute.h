#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's common attributes (Commom = Common), a row of
// `product_common_attribute`: member points, guider commission, timed-service
// minutes, batch and stock settings, PLU code, brand, preparation time.
class VQProductCommomAttribute : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(platform::Decimal rewardPoint MEMBER rewardPoint)
    Q_PROPERTY(int canAppointed MEMBER canAppointed)
    Q_PROPERTY(int commissionType MEMBER commissionType)
    Q_PROPERTY(QString commissionValue MEMBER commissionValue)
    Q_PROPERTY(QString rewardPointType MEMBER rewardPointType)
    Q_PROPERTY(int isTiming MEMBER isTiming)
    Q_PROPERTY(int minutesForSalePrice MEMBER minutesForSalePrice)
    Q_PROPERTY(int atLeastMinutes MEMBER atLeastMinutes)
    Q_PROPERTY(int enableBatch MEMBER enableBatch)
    Q_PROPERTY(int stockDeductionType MEMBER stockDeductionType)
    Q_PROPERTY(std::int64_t pluCode MEMBER pluCode)
    Q_PROPERTY(std::int64_t brandUid MEMBER brandUid)
    Q_PROPERTY(QString stockPosition MEMBER stockPosition)
    Q_PROPERTY(int discardPriceType MEMBER discardPriceType)
    Q_PROPERTY(int preparationTime MEMBER preparationTime)
    Q_PROPERTY(int isPacking MEMBER isPacking)
public:
    VQProductCommomAttribute() = default;
    VQProductCommomAttribute(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int64_t productUid = 0;
    platform::Decimal rewardPoint; // non-zero: the product earns special points
    int canAppointed = 0;          // 1: can be booked for a reservation
    int commissionType = 0;
    QString commissionValue;
    QString rewardPointType;
    int isTiming = 0; // non-zero: a timed service
    int minutesForSalePrice = 0;
    int atLeastMinutes = 0;
    int enableBatch = 0;
    int stockDeductionType = 0;
    std::int64_t pluCode = 0;
    std::int64_t brandUid = 0;
    QString stockPosition;
    int discardPriceType = 0;
    int preparationTime = 0;
    int isPacking = 0; // kept locally only: the cloud does not send it
};
