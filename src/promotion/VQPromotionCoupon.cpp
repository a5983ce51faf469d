#include "promotion/VQPromotionCoupon.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vqpromotioncoupon_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::int64Field;
using storeoptionrecord::textField;
using R = VQPromotionCoupon;

const std::array<storeoptionrecord::Field<R>, 26> kFields = {{
    int64Field("uid", &R::uid),
    int32Field("enable", &R::enable),
    textField("name", &R::name),
    textField("start_date", &R::startDate),
    textField("end_date", &R::endDate),
    textField("avaliable_begin_time", &R::avaliableBeginTime),
    textField("avaliable_end_time", &R::avaliableEndTime),
    textField("description", &R::couponDescription),
    int32Field("avaliable_quantity", &R::avaliableQuantity),
    int32Field("printing_require_customer", &R::printingRequireCustomer),
    int32Field("printing_require_amount", &R::printingRequireAmount),
    int32Field("code_length", &R::codeLength),
    decimalField("required_amount", &R::requiredAmount),
    textField("coupon_template", &R::couponTemplate),
    int32Field("createdQuantity", &R::createdQuantity),
    int32Field("usedQuantity", &R::usedQuantity),
    int32Field("canUseJustInTime", &R::canUseJustInTime),
    int32Field("avaliableDays", &R::avaliableDays),
    int32Field("printable", &R::printable),
    int32Field("salable", &R::salable),
    decimalField("sellingPrice", &R::sellingPrice),
    decimalField("usageLimitAmount", &R::usageLimitAmount),
    int32Field("usageLimitAmountType", &R::usageLimitAmountType),
    int32Field("enableCustomCode", &R::enableCustomCode),
    textField("makeStartDate", &R::makeStartDate),
    textField("makeEndDate", &R::makeEndDate),
}};

} // namespace vqpromotioncoupon_detail

VQPromotionCoupon::VQPromotionCoupon(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPromotionCoupon>(*this, rs, vqpromotioncoupon_detail::kFields);
    getStartDateTextAndEndDateText();
}

QJsonObject VQPromotionCoupon::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQPromotionCoupon>(*this, json, vqpromotioncoupon_detail::kFields);
    return json;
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
