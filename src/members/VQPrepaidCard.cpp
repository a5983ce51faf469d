#include "members/VQPrepaidCard.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

#include <array>

namespace vqprepaidcard_detail {

using C = VQPrepaidCard;
const std::array<storeoptionrecord::Field<C>, 5> kFields = {{
    storeoptionrecord::uidField("uid", &C::uid),
    storeoptionrecord::decimalField("amount", &C::amount),
    storeoptionrecord::textField("balance", &C::balance),
    storeoptionrecord::textField("card_number", &C::cardNumber),
    storeoptionrecord::uidField("order_uid", &C::orderUid),
}};

} // namespace vqprepaidcard_detail

VQPrepaidCard::VQPrepaidCard(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQPrepaidCard>(*this, rs, vqprepaidcard_detail::kFields);
}

QVariantMap VQPrepaidCard::rowValues() const
{
    QVariantMap values;
    storeoptionrecord::writeRow<VQPrepaidCard>(*this, values, vqprepaidcard_detail::kFields);
    return values;
}

QJsonObject VQPrepaidCard::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("uid"), QString::number(uid));
    json.insert(QStringLiteral("orderUid"), QString::number(orderUid));
    json.insert(QStringLiteral("amount"), amount.isNaN() ? 0.0 : amount.doubleValue());
    json.insert(QStringLiteral("balance"), balance.isNull() ? QJsonValue() : QJsonValue(balance));
    json.insert(QStringLiteral("cardNumber"), cardNumber.isNull() ? QJsonValue() : QJsonValue(cardNumber));
    return json;
}

std::shared_ptr<VQPrepaidCard> VQPrepaidCard::fromJsonData(const QJsonObject& json)
{
    auto card = std::make_shared<VQPrepaidCard>();
    card->uid = foundation::longLongValue(json.value(QStringLiteral("uid")));
    card->orderUid = foundation::longLongValue(json.value(QStringLiteral("orderUid")));
    card->amount = foundation::decimalValue(json.value(QStringLiteral("amount")));
    const QJsonValue balance = json.value(QStringLiteral("balance"));
    if (verifyObject(balance))
        card->balance = foundation::textValue(balance);
    const QJsonValue number = json.value(QStringLiteral("cardNumber"));
    if (verifyObject(number))
        card->cardNumber = foundation::textValue(number);
    return card;
}
