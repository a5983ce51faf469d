#include "sale/order/VQDiscountDetail.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

QJsonObject VQDiscountDetail::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("discountType"), discountType.isNull() ? QStringLiteral("") : discountType);
    if (!discountRate.isNaN())
        json.insert(QStringLiteral("discountRate"), discountRate.doubleValue());
    if (!discountAmount.isNaN())
        json.insert(QStringLiteral("discountAmount"), discountAmount.doubleValue());
    if (discountRuleUid != 0)
        json.insert(QStringLiteral("discountRuleUid"), static_cast<qint64>(discountRuleUid));
    return json;
}

std::shared_ptr<VQDiscountDetail> VQDiscountDetail::fromJsonData(const QJsonObject& json)
{
    auto detail = std::make_shared<VQDiscountDetail>();
    const QJsonValue type = json.value(QStringLiteral("discountType"));
    if (verifyObject(type))
        detail->discountType = foundation::textValue(type);
    const QJsonValue rate = json.value(QStringLiteral("discountRate"));
    if (verifyObject(rate))
        detail->discountRate = foundation::decimalValue(rate);
    const QJsonValue amount = json.value(QStringLiteral("discountAmount"));
    if (verifyObject(amount))
        detail->discountAmount = foundation::decimalValue(amount);
    const QJsonValue rule = json.value(QStringLiteral("discountRuleUid"));
    if (verifyObject(rule))
        detail->discountRuleUid = foundation::longLongValue(rule);
    return detail;
}
