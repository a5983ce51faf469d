#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// One attribute of a bargain item, keys as the cloud names them.
struct VQBargainAttributes {
    QString rid;
    QString bargainOrderItemUid;
    QString productAttributeUid;
    QString attributeGroup;
    QString attributeName;
    QString attributeValue;

    static std::shared_ptr<VQBargainAttributes> fromJson(const QJsonObject& json);
};

// One item of a bargain order. `attributes` holds the cloud's objects until
// they are converted into `attributeRecords`.
struct VQBargainItem {
    QString uid;
    QString bargainOrderUid;
    QString productUid;
    QString productName;
    QString productQuantity;
    QString productSellPrice;
    QString bargainPrice;
    QString customerPrice;
    QString eshopSellPrice;
    QJsonArray attributes;
    std::optional<QList<std::shared_ptr<VQBargainAttributes>>> attributeRecords;

    static std::shared_ptr<VQBargainItem> fromJson(const QJsonObject& json);
};

// A group-buy or bargain order as the cloud gives it for write-off. `items`
// holds the cloud's objects; a bargain order's are converted into
// `bargainItems` by its load.
struct VQGroupOrderDetailModel {
    QString uid;
    QString productUid; // a 64-bit uid as text
    std::int32_t status = 0;
    QJsonArray items;
    std::optional<QList<std::shared_ptr<VQBargainItem>>> bargainItems;
    // The whole object, for what the write-off screen shows.
    QJsonObject json;

    static std::shared_ptr<VQGroupOrderDetailModel> fromJson(const QJsonObject& json);
};
