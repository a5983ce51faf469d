#include "payment/VQTicketPayment.h"

#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"

#include <QJsonValue>

namespace vqticketpayment_detail {

// The decimal as a JSON number: the double nearest to its text, whose
// shortest form is that text again.
QJsonValue jsonNumber(const platform::Decimal& value)
{
    return QJsonValue(value.isNaN() ? 0.0 : value.stringValue().toDouble());
}

// Only a JSON number carries an amount; null, the text "null", other texts
// and a missing key read as 0.
platform::Decimal amountOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return platform::Decimal::zero();
    const platform::Decimal amount = foundation::decimalValue(value);
    return amount.isNaN() ? platform::Decimal::zero() : amount;
}

} // namespace vqticketpayment_detail

VQTicketPayment::VQTicketPayment()
    : name(VQInternationalControl::localizedText(QStringLiteral("现金"))), payMethod(QStringLiteral("现金")),
      amount(platform::Decimal::zero()), couponFee(platform::Decimal::zero())
{
}

QJsonObject VQTicketPayment::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("amount"), vqticketpayment_detail::jsonNumber(amount));
    json.insert(QStringLiteral("payMethodCode"), payMethodCode);
    if (!name.isNull())
        json.insert(QStringLiteral("name"), name);
    if (!payMethod.isNull())
        json.insert(QStringLiteral("payMethod"), payMethod);
    if (!couponFee.isNaN())
        json.insert(QStringLiteral("couponFee"), vqticketpayment_detail::jsonNumber(couponFee));
    return json;
}

std::shared_ptr<VQTicketPayment> VQTicketPayment::fromJsonData(const QJsonObject& json)
{
    auto payment = std::make_shared<VQTicketPayment>();
    const QJsonValue nameValue = json.value(QStringLiteral("name"));
    payment->name = nameValue.isUndefined() || nameValue.isNull() ? QString() : foundation::textValue(nameValue);
    const QJsonValue method = json.value(QStringLiteral("payMethod"));
    payment->payMethod = verifyObject(method) ? foundation::textValue(method) : QStringLiteral("现金");
    payment->amount = vqticketpayment_detail::amountOf(json.value(QStringLiteral("amount")));
    payment->couponFee = vqticketpayment_detail::amountOf(json.value(QStringLiteral("couponFee")));
    payment->payMethodCode = foundation::intValue(json.value(QStringLiteral("payMethodCode")));
    return payment;
}

bool VQTicketPayment::isEqual(const VQTicketPayment& other) const
{
    return payMethod == other.payMethod && payMethodCode == other.payMethodCode;
}
