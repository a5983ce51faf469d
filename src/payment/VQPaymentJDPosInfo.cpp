#include "payment/VQPaymentJDPosInfo.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonValue>

#include <utility>

namespace vqpaymentjdposinfo_detail {

QString textOr(const QJsonObject& json, const char* key, const QString& fallback)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return VQObject::verifyObject(value) ? foundation::textValue(value) : fallback;
}

} // namespace vqpaymentjdposinfo_detail

QJsonObject VQPaymentJDPosInfo::toJsonData() const
{
    QJsonObject json;
    json.insert(QStringLiteral("transAmount"), transAmount.isNull() ? QStringLiteral("0") : transAmount);
    json.insert(QStringLiteral("payMethodCode"), payMethodCode);
    json.insert(QStringLiteral("hasRefund"), hasRefund);
    const std::pair<const char*, const QString*> texts[] = {
        {"name", &name}, {"payMethod", &payMethod}, {"outOrderNo", &outOrderNo},
        {"cardNo", &cardNo}, {"voucherNo", &voucherNo}};
    for (const auto& [key, text] : texts) {
        if (!text->isNull())
            json.insert(QLatin1String(key), *text);
    }
    return json;
}

std::shared_ptr<VQPaymentJDPosInfo> VQPaymentJDPosInfo::fromJsonData(const QJsonObject& json)
{
    using vqpaymentjdposinfo_detail::textOr;
    auto info = std::make_shared<VQPaymentJDPosInfo>();
    info->name = textOr(json, "name", QString());
    info->payMethod = textOr(json, "payMethod", QStringLiteral(""));
    info->outOrderNo = textOr(json, "outOrderNo", QStringLiteral(""));
    info->cardNo = textOr(json, "cardNo", QStringLiteral(""));
    info->voucherNo = textOr(json, "voucherNo", QStringLiteral(""));
    info->transAmount = textOr(json, "transAmount", QStringLiteral("0"));
    info->payMethodCode = foundation::intValue(json.value(QStringLiteral("payMethodCode")));
    info->hasRefund = foundation::intValue(json.value(QStringLiteral("hasRefund")));
    return info;
}
