#include "members/VQShoppingCardCost.h"

#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

QJsonObject VQShoppingCardCost::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("uid"), static_cast<qint64>(uid));
    json.insert(QStringLiteral("amount"), amount.isNaN() ? 0.0 : amount.doubleValue());
    return json;
}

std::shared_ptr<VQShoppingCardCost> VQShoppingCardCost::fromJsonData(const QJsonObject& json)
{
    auto cost = std::make_shared<VQShoppingCardCost>();
    cost->uid = foundation::longLongValue(json.value(QStringLiteral("uid")));
    const QJsonValue amount = json.value(QStringLiteral("amount"));
    if (verifyObject(amount))
        cost->amount = platform::Decimal::fromString(storeoptionrecord::realText(foundation::doubleValue(amount)));
    return cost;
}
