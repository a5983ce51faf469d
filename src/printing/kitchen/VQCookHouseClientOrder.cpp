#include "printing/kitchen/VQCookHouseClientOrder.h"

#include "catalog/VQProductAttribute.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

// Amounts go out as numbers, as display clients read them.
QJsonValue number(const platform::Decimal& value)
{
    return value.isNaN() ? QJsonValue(0) : QJsonValue(value.doubleValue());
}

void addWhenPresent(QJsonObject& json, const char* key, const QString& value)
{
    if (!value.isNull())
        json.insert(QLatin1String(key), value);
}

} // namespace

QJsonObject VQCookHouseClientItem::toJsonData() const
{
    QJsonArray attributes;
    for (const auto& attribute : sdkProductAttributes)
        if (attribute)
            attributes.append(attribute->toJsonData());
    QJsonObject json{
        {QStringLiteral("uid"), qint64(uid)},
        {QStringLiteral("productUid"), qint64(productUid)},
        {QStringLiteral("orderUid"), qint64(orderUid)},
        {QStringLiteral("name"), name.isNull() ? QString(QLatin1String("")) : name},
        {QStringLiteral("price"), number(price)},
        {QStringLiteral("qty"), number(qty)},
        {QStringLiteral("datetime"), datetime.isNull() ? QString(QLatin1String("")) : datetime},
        {QStringLiteral("sdkProductAttributes"), attributes},
        {QStringLiteral("materialRecipes"), QJsonArray()},
    };
    addWhenPresent(json, "remarks", remarks);
    return json;
}

QJsonObject VQCookHouseClientOrder::toJsonData() const
{
    if (account.isNull())
        return QJsonObject();
    QJsonArray items;
    for (const auto& item : productItems)
        if (item)
            items.append(item->toJsonData());
    QJsonObject json{
        {QStringLiteral("account"), account},
        {QStringLiteral("uid"), qint64(uid)},
        {QStringLiteral("orderState"), qint64(orderState)},
        {QStringLiteral("payMethods"), QJsonArray()},
        {QStringLiteral("mealnotice"), mealnotice},
        {QStringLiteral("markNo"), qint64(markNo)},
        {QStringLiteral("productItems"), items},
        {QStringLiteral("orderSn"), orderSn.isNull() ? QString(QLatin1String("")) : orderSn},
        {QStringLiteral("webOrderNo"), webOrderNo.isNull() ? QString(QLatin1String("")) : webOrderNo},
        {QStringLiteral("orderId"), qint64(orderID)},
    };
    addWhenPresent(json, "cashierName", cashierName);
    addWhenPresent(json, "datetime", datetime);
    addWhenPresent(json, "numberName", numberName);
    addWhenPresent(json, "orderType", orderType);
    addWhenPresent(json, "remarks", remarks);
    return json;
}
