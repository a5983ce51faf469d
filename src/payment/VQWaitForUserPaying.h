#pragma once

#include "foundation/json/JsonHelpers.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The old pay API's answer once the customer has paid by scanning the screen.
struct VQWaitForUserPaying {
    QString paymethod;
    QString externalOrderNo;
    QString extraData;
    platform::Decimal receiptAmount;
    platform::Decimal buyerPayAmount;

    static std::shared_ptr<VQWaitForUserPaying> fromJson(const QJsonObject& json)
    {
        auto paid = std::make_shared<VQWaitForUserPaying>();
        paid->paymethod = foundation::textValue(json.value(QStringLiteral("paymethod")));
        paid->externalOrderNo = foundation::textValue(json.value(QStringLiteral("externalOrderNo")));
        paid->extraData = foundation::textValue(json.value(QStringLiteral("extraData")));
        paid->receiptAmount = foundation::decimalValue(json.value(QStringLiteral("receiptAmount")));
        paid->buyerPayAmount = foundation::decimalValue(json.value(QStringLiteral("buyerPayAmount")));
        return paid;
    }
};

// The state of a wallet payment as the new pay API reports it in
// "result" -> "payStatus".
namespace onlinepaystate {

inline constexpr std::int32_t InProgress = 2;
inline constexpr std::int32_t Paid = 3;

// The reported state, or nothing when the answer does not say: a missing
// state means "ask again", never "paid".
inline std::optional<std::int32_t> payStatus(const QJsonObject& answer)
{
    const QJsonValue status = answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("payStatus"));
    if (status.isUndefined() || status.isNull() || status.isArray() || status.isObject())
        return std::nullopt;
    if (status.isString()) {
        bool ok = false;
        const int value = status.toString().trimmed().toInt(&ok);
        return ok ? std::optional<std::int32_t>(value) : std::nullopt;
    }
    return foundation::intValue(status);
}

} // namespace onlinepaystate
