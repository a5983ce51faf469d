#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// One line of a stock-flow document from the cloud.
struct VQStockFlowItem {
    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    std::int64_t categoryUid = 0;
    std::int64_t supplierUid = 0;
    std::int64_t productUnitUid = 0;
    std::int32_t confirmed = 0;
    platform::Decimal sellPrice;
    platform::Decimal updateStock;
    platform::Decimal unitQuantity;
    platform::Decimal buyPrice;
    platform::Decimal unitBuyPrice;
    platform::Decimal actualQuantity;
    QString productName;
    QString barcode;
    QString remarks;

    static std::shared_ptr<VQStockFlowItem> fromJson(const QJsonObject& json);
};

// A stock-flow document (goods moved between the chain's stores). Its lines
// are in `items` once converted; a document the cloud sent without "items"
// keeps none.
struct VQStockFlowInfo {
    std::int64_t uid = 0;
    std::int64_t syncId = 0;
    std::int64_t userId = 0;
    std::int64_t toUserId = 0;
    std::int64_t stockflowTypeNumber = 0;
    std::int32_t confirmationRequired = 0;
    std::int32_t confirmed = 0;
    platform::Decimal paid;
    QString createdDateTime;
    QString confirmedTime;
    QString remarks;
    QString toUserAccount;
    QString toUserCompany;
    QString operatorUserAccount;
    QString operatorUserCompany;
    std::optional<QList<std::shared_ptr<VQStockFlowItem>>> items;
    // The whole object, for the fields the screens read beyond these.
    QJsonObject json;

    static std::shared_ptr<VQStockFlowInfo> fromJson(const QJsonObject& json);
};
