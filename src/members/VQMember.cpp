#include "members/VQMember.h"

#include "api/VQRecordMapping.h"

#include <QJsonValue>

std::shared_ptr<VQMember> VQMember::initWithJsonData(const QJsonObject& json)
{
    std::shared_ptr<VQMember> member = recordmapping::record<VQMember>(json);
    member->jsonData = json;
    const QJsonValue category = json.value(QStringLiteral("sdkCustomerCategory"));
    if (category.isObject()) {
        member->memberCategory = *recordmapping::record<VQMemberCategory>(category.toObject());
        const QJsonValue discount = category.toObject().value(QStringLiteral("discount"));
        if (discount.isUndefined() || discount.isNull())
            member->memberCategory->discount = platform::Decimal::notANumber();
    }
    return member;
}

bool VQMember::isHasDiscountTimers() const
{
    if (!discountModel)
        return true;
    const auto& counts = *discountModel;
    if (counts.maxDiscountTimeInDay > 0 && counts.todayDiscountTicketNum >= counts.maxDiscountTimeInDay)
        return false;
    if (counts.maxDiscountTimeInValidPeriod > 0 && counts.maxDiscountTimeRemaining <= 0)
        return false;
    return true;
}

platform::Decimal VQMember::memberDiscountDecimalNumberLimit() const
{
    return isHasDiscountTimers() ? memberDiscountDecimalNumber() : platform::Decimal(100);
}

platform::Decimal VQMember::memberDiscountDecimalNumber() const
{
    if (memberCategory && !memberCategory->discount.isNaN())
        return memberCategory->discount;
    return discount;
}

QString VQMember::memberDiscount() const
{
    const platform::Decimal base = memberDiscountDecimalNumber();
    return base.isNaN() ? QStringLiteral("0") : base.stringValue();
}
