#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A coupon template of the local table `promotion_coupon`, with the display texts of its validity
// built when the row is read. Also the base of the coupon a sale uses.
class VQPromotionCoupon : public VQObject {
public:
    VQPromotionCoupon() = default;
    VQPromotionCoupon(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int32_t enable = 0;
    QString name;
    QString startDate;
    QString endDate;
    QString avaliableBeginTime;
    QString avaliableEndTime;
    QString couponDescription;
    std::int32_t avaliableQuantity = 0;
    std::int32_t printingRequireCustomer = 0;
    std::int32_t printingRequireAmount = 0;
    std::int32_t codeLength = 0;
    platform::Decimal requiredAmount;
    QString couponTemplate;
    std::int32_t createdQuantity = 0;
    std::int32_t usedQuantity = 0;
    std::int32_t canUseJustInTime = 0;
    std::int32_t avaliableDays = 0;
    std::int32_t printable = 0;
    std::int32_t salable = 0;
    platform::Decimal sellingPrice;
    platform::Decimal usageLimitAmount;
    std::int32_t usageLimitAmountType = 0;
    std::int32_t enableCustomCode = 0;
    QString makeStartDate;
    QString makeEndDate;

    QJsonObject toJsonObject() const override;

    // Display texts of the validity, built when the row is read.
    QString startDateStr;
    QString endDateStr;
    // Set on a sale's coupon from the cloud coupon; 0 on a row.
    std::int32_t canStartUse = 0;

    // Builds startDateStr and endDateStr from the dates and the day times.
    void getStartDateTextAndEndDateText();
};
