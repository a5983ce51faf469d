#include "orders/VQThirdProductOrder.h"

#include "foundation/json/JsonHelpers.h"

std::shared_ptr<VQThirdProductOrder> VQThirdProductOrder::fromJson(const QJsonObject& json)
{
    auto order = std::make_shared<VQThirdProductOrder>();
    order->orderNo = foundation::textValue(json.value(QStringLiteral("order_no")));
    order->appId = foundation::textValue(json.value(QStringLiteral("app_id")));
    order->cityCode = foundation::textValue(json.value(QStringLiteral("city_code")));
    order->shopCode = foundation::textValue(json.value(QStringLiteral("shop_code")));
    order->nonceStr = foundation::textValue(json.value(QStringLiteral("nonce_str")));
    order->signature = foundation::textValue(json.value(QStringLiteral("signature")));
    order->timestamp = foundation::longLongValue(json.value(QStringLiteral("timestamp")));
    return order;
}
