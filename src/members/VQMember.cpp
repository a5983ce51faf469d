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
