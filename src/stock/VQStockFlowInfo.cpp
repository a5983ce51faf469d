#include "stock/VQStockFlowInfo.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

namespace vqstockflowinfo_detail {

std::int64_t id(const QJsonObject& json, const char* key)
{
    return foundation::longLongValue(json.value(QLatin1String(key)));
}

QString text(const QJsonObject& json, const char* key)
{
    return foundation::textValue(json.value(QLatin1String(key)));
}

platform::Decimal amount(const QJsonObject& json, const char* key)
{
    return foundation::decimalValue(json.value(QLatin1String(key)));
}

} // namespace vqstockflowinfo_detail

std::shared_ptr<VQStockFlowItem> VQStockFlowItem::fromJson(const QJsonObject& json)
{
    using namespace vqstockflowinfo_detail;
    auto item = std::make_shared<VQStockFlowItem>();
    item->uid = id(json, "uid");
    item->productUid = id(json, "productUid");
    item->categoryUid = id(json, "categoryUid");
    item->supplierUid = id(json, "supplierUid");
    item->productUnitUid = id(json, "productUnitUid");
    item->confirmed = foundation::intValue(json.value(QStringLiteral("confirmed")));
    item->sellPrice = amount(json, "sellPrice");
    item->updateStock = amount(json, "updateStock");
    item->unitQuantity = amount(json, "unitQuantity");
    item->buyPrice = amount(json, "buyPrice");
    item->unitBuyPrice = amount(json, "unitBuyPrice");
    item->actualQuantity = amount(json, "actualQuantity");
    item->productName = text(json, "productName");
    item->barcode = text(json, "barcode");
    item->remarks = text(json, "remarks");
    return item;
}

std::shared_ptr<VQStockFlowInfo> VQStockFlowInfo::fromJson(const QJsonObject& json)
{
    using namespace vqstockflowinfo_detail;
    auto info = std::make_shared<VQStockFlowInfo>();
    info->uid = id(json, "uid");
    info->syncId = id(json, "syncId");
    info->userId = id(json, "userId");
    info->toUserId = id(json, "toUserId");
    info->stockflowTypeNumber = id(json, "stockflowTypeNumber");
    info->confirmationRequired = foundation::intValue(json.value(QStringLiteral("confirmationRequired")));
    info->confirmed = foundation::intValue(json.value(QStringLiteral("confirmed")));
    info->paid = amount(json, "paid");
    info->createdDateTime = text(json, "createdDateTime");
    info->confirmedTime = text(json, "confirmedTime");
    info->remarks = text(json, "remarks");
    info->toUserAccount = text(json, "toUserAccount");
    info->toUserCompany = text(json, "toUserCompany");
    info->operatorUserAccount = text(json, "operatorUserAccount");
    info->operatorUserCompany = text(json, "operatorUserCompany");
    const QJsonValue items = json.value(QStringLiteral("items"));
    if (items.isArray()) {
        QList<std::shared_ptr<VQStockFlowItem>> lines;
        for (const QJsonValue& element : items.toArray())
            lines.append(VQStockFlowItem::fromJson(element.toObject()));
        info->items = lines;
    }
    info->json = json;
    return info;
}
