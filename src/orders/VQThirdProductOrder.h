#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// An order of the partner chain's order platform, as its poll announces it.
// Keys as the partner spells them ("order_no", "app_id", ...).
struct VQThirdProductOrder {
    QString orderNo;   // "order_no": the partner's number, the identity
    QString appId;     // "app_id"
    QString cityCode;  // "city_code"
    QString shopCode;  // "shop_code"
    QString nonceStr;  // "nonce_str"
    QString signature; // "signature"
    std::int64_t timestamp = 0; // "timestamp": orders are sorted by it
    bool isPayComplete = false; // the sale of the order is already recorded
    // The order's detail as the partner's order-information operation gave
    // it; nothing until it was fetched.
    std::optional<QJsonObject> thirdProductOrderInfo;

    static std::shared_ptr<VQThirdProductOrder> fromJson(const QJsonObject& json);
};
