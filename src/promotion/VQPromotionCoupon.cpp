#include "promotion/VQPromotionCoupon.h"

#include "core/database/DBResultSet.h"

VQPromotionCoupon::VQPromotionCoupon(DBResultSet& rs, DBConnection&)
{
    uid = rs.stringForColumn(QStringLiteral("uid")).toLongLong();
    enable = rs.intForColumn(QStringLiteral("enable"));
    name = rs.stringForColumn(QStringLiteral("name"));
    startDate = rs.stringForColumn(QStringLiteral("start_date"));
    endDate = rs.stringForColumn(QStringLiteral("end_date"));
    avaliableBeginTime = rs.stringForColumn(QStringLiteral("avaliable_begin_time"));
    avaliableEndTime = rs.stringForColumn(QStringLiteral("avaliable_end_time"));
    couponDescription = rs.stringForColumn(QStringLiteral("description"));
    avaliableQuantity = rs.intForColumn(QStringLiteral("avaliable_quantity"));
    printingRequireCustomer = rs.intForColumn(QStringLiteral("printing_require_customer"));
    printingRequireAmount = rs.intForColumn(QStringLiteral("printing_require_amount"));
    codeLength = rs.intForColumn(QStringLiteral("code_length"));
    requiredAmount = platform::Decimal::fromString(rs.stringForColumn(QStringLiteral("required_amount")));
    if (requiredAmount.isNaN())
        requiredAmount = platform::Decimal();
    couponTemplate = rs.stringForColumn(QStringLiteral("coupon_template"));
    getStartDateTextAndEndDateText();
}

void VQPromotionCoupon::getStartDateTextAndEndDateText()
{
    startDateStr = QStringLiteral("");
    endDateStr = QStringLiteral("");
    if (!avaliableBeginTime.isEmpty() && !avaliableEndTime.isEmpty()) {
        startDateStr = startDate.left(10) + QLatin1Char(' ') + avaliableBeginTime;
        endDateStr = endDate.left(10) + QLatin1Char(' ') + avaliableEndTime;
    } else {
        startDateStr += startDate;
        endDateStr += endDate;
    }
}
