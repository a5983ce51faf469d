#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class VQItem;

// An online (wallet or Tyro) payment asked for one sale: the least the pay
// screen builds; the online payment screen sends it.
class VQNThirdPartyPay {
public:
    std::int64_t ticketUid = 0;
    platform::Decimal totalAmount;
    std::int32_t paymethodCode = 0;
};

// The request handed to the online payment screen: the payment, the sale's
// lines (deep copies), the customer's pay code, extra data and the business
// type (0 a sale).
class VQNThirdPartyPayPlus {
public:
    VQNThirdPartyPay thirdPartyPay;
    QString payCode;
    QList<std::shared_ptr<VQItem>> items;
    QJsonObject extraData;
    std::int32_t businessType = 0;
};

// Card data an online payment may carry.
class VQNThirdPartyPayAdditionalInfo {
public:
    QString cardNo;
    QString transAmount;
};

// What the online payment screen reports back.
class VQNThirdPartyPayResult {
public:
    std::int64_t paymentId = 0;
    QString externalOrderNo;
    QString localOrderNo;
    QString couponFee;
    std::optional<VQNThirdPartyPayAdditionalInfo> additionalInfo;
    // Whether the payment was taken; none when the answer did not say, which
    // means unknown, never paid.
    std::optional<bool> payStatus;
};
