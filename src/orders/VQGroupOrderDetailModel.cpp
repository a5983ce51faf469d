#include "orders/VQGroupOrderDetailModel.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

namespace vqgrouporderdetailmodel_detail {

QString text(const QJsonObject& json, const char* key)
{
    return foundation::textValue(json.value(QLatin1String(key)));
}

} // namespace vqgrouporderdetailmodel_detail

std::shared_ptr<VQBargainAttributes> VQBargainAttributes::fromJson(const QJsonObject& json)
{
    using vqgrouporderdetailmodel_detail::text;
    auto attribute = std::make_shared<VQBargainAttributes>();
    attribute->rid = text(json, "rid");
    attribute->bargainOrderItemUid = text(json, "bargainOrderItemUid");
    attribute->productAttributeUid = text(json, "productAttributeUid");
    attribute->attributeGroup = text(json, "attributeGroup");
    attribute->attributeName = text(json, "attributeName");
    attribute->attributeValue = text(json, "attributeValue");
    return attribute;
}

std::shared_ptr<VQBargainItem> VQBargainItem::fromJson(const QJsonObject& json)
{
    using vqgrouporderdetailmodel_detail::text;
    auto item = std::make_shared<VQBargainItem>();
    item->uid = text(json, "uid");
    item->bargainOrderUid = text(json, "bargainOrderUid");
    item->productUid = text(json, "productUid");
    item->productName = text(json, "productName");
    item->productQuantity = text(json, "productQuantity");
    item->productSellPrice = text(json, "productSellPrice");
    item->bargainPrice = text(json, "bargainPrice");
    item->customerPrice = text(json, "customerPrice");
    item->eshopSellPrice = text(json, "eshopSellPrice");
    item->attributes = json.value(QStringLiteral("attributes")).toArray();
    return item;
}

std::shared_ptr<VQGroupOrderDetailModel> VQGroupOrderDetailModel::fromJson(const QJsonObject& json)
{
    using vqgrouporderdetailmodel_detail::text;
    auto order = std::make_shared<VQGroupOrderDetailModel>();
    order->uid = text(json, "uid");
    order->productUid = text(json, "productUid");
    order->status = foundation::intValue(json.value(QStringLiteral("status")));
    order->items = json.value(QStringLiteral("items")).toArray();
    order->json = json;
    return order;
}
