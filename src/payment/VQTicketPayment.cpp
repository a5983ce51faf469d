#include "payment/VQTicketPayment.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

QJsonObject VQTicketPayment::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("amount"), amount.isNaN() ? 0.0 : amount.doubleValue());
    json.insert(QStringLiteral("payMethodCode"), payMethodCode);
    if (!name.isNull())
        json.insert(QStringLiteral("name"), name);
    if (!payMethod.isNull())
        json.insert(QStringLiteral("payMethod"), payMethod);
    if (!couponFee.isNaN())
        json.insert(QStringLiteral("couponFee"), couponFee.doubleValue());
    return json;
}

std::shared_ptr<VQTicketPayment> VQTicketPayment::fromJsonData(const QJsonObject& json)
{
    auto payment = std::make_shared<VQTicketPayment>();
    const QJsonValue nameValue = json.value(QStringLiteral("name"));
    if (verifyObject(nameValue))
        payment->name = foundation::textValue(nameValue);
    const QJsonValue method = json.value(QStringLiteral("payMethod"));
    payment->payMethod = verifyObject(method) ? foundation::textValue(method) : QStringLiteral("现金");
    payment->amount = foundation::decimalValue(json.value(QStringLiteral("amount")));
    payment->couponFee = foundation::decimalValue(json.value(QStringLiteral("couponFee")));
    payment->payMethodCode = foundation::intValue(json.value(QStringLiteral("payMethodCode")));
    return payment;
}
