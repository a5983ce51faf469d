#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A coupon template of the local table `promotion_coupon`.
class VQPromotionCoupon : public VQObject {
public:
    VQPromotionCoupon() = default;
    VQPromotionCoupon(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    int enable = 0;
    QString name;
    QString startDate;
    QString endDate;
    QString avaliableBeginTime;
    QString avaliableEndTime;
    QString couponDescription;
    int avaliableQuantity = 0;
    int printingRequireCustomer = 0;
    int printingRequireAmount = 0;
    int codeLength = 0;
    platform::Decimal requiredAmount;
    QString couponTemplate;
    // Display texts of the validity, built when the row is read.
    QString startDateStr;
    QString endDateStr;
    int canStartUse = 0;

    // Builds startDateStr and endDateStr from the dates and the day times.
    void getStartDateTextAndEndDateText();
};
