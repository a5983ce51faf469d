#include "orders/VQProductOrderItem.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>

#include <optional>

namespace vqproductorderitem_detail {

// The decimal under the key, or nothing when the key is absent or null.
std::optional<platform::Decimal> decimalOf(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const platform::Decimal number = foundation::decimalValue(value);
    if (number.isNaN())
        return std::nullopt;
    return number;
}

} // namespace vqproductorderitem_detail

std::shared_ptr<VQProductOrderItem> VQProductOrderItem::fromJson(const QJsonObject& json)
{
    using vqproductorderitem_detail::decimalOf;
    auto item = std::make_shared<VQProductOrderItem>();
    item->uid = foundation::longLongValue(json.value(QStringLiteral("id")));
    item->productUid = foundation::longLongValue(json.value(QStringLiteral("productUid")));
    item->productName = foundation::textValue(json.value(QStringLiteral("productName")));
    item->productBarcode = foundation::textValue(json.value(QStringLiteral("productBarcode")));
    if (const auto quantity = decimalOf(json, "productQuantity"))
        item->productQuantity = *quantity;
    for (const char* key : {"productEShopSellPrice", "eshopSellPrice", "productSellPrice"}) {
        if (const auto price = decimalOf(json, key)) {
            item->productSellPrice = *price;
            break;
        }
    }
    item->comment = foundation::textValue(json.value(QStringLiteral("comment")));
    if (const auto discount = decimalOf(json, "productDiscount"))
        item->productDiscount = *discount;
    for (const QJsonValue attribute : json.value(QStringLiteral("orderItemAttributes")).toArray()) {
        if (attribute.isObject())
            item->orderItemAttributes.append(VQNetOrderItemAttributes::fromJson(attribute.toObject()));
    }
    return item;
}
