#include "payment/VQPayMethodSwitchManager.h"

#include "fees/VQNUniversalPayMethod.h"
#include "payment/VQPayMethodSwitch.h"
#include "payment/VQPayMethodSwitchDao.h"

#include <QStringList>

namespace vqpaymethodswitchmanager_detail {

const QString kPosScanClient = QStringLiteral("posscanclient");
const QString kClientScanPos = QStringLiteral("clientscanpos");

// The three parts of a dotted text; empty when the text is not dotted.
QStringList dottedParts(const QString& payMethod)
{
    if (payMethod.isEmpty())
        return {};
    const QStringList parts = payMethod.split(QLatin1Char('.'));
    return parts.size() == 3 ? parts : QStringList();
}

bool isScanKind(const QString& kind)
{
    return kind == kPosScanClient || kind == kClientScanPos;
}

// The second part of a dotted text of a scan kind; null otherwise.
QString scanServiceName(const QString& payMethod)
{
    const QStringList parts = dottedParts(payMethod);
    return !parts.isEmpty() && isScanKind(parts.at(2)) ? parts.at(1) : QString();
}

// The service name of a switch: only for one without a name of its own.
QString serviceName(const VQPayMethodSwitch& payMethodSwitch)
{
    return payMethodSwitch.name.isEmpty() ? scanServiceName(payMethodSwitch.payMethod) : QString();
}

bool hasKind(const VQPayMethodSwitch& payMethodSwitch, const QString& kind)
{
    const QStringList parts = dottedParts(payMethodSwitch.payMethod);
    return !parts.isEmpty() && parts.at(2) == kind;
}

} // namespace vqpaymethodswitchmanager_detail

using namespace vqpaymethodswitchmanager_detail;

QList<std::shared_ptr<VQPayMethodSwitch>> VQPayMethodSwitchManager::availablePayMethodSwitchs()
{
    QList<std::shared_ptr<VQPayMethodSwitch>> available;
    for (const auto& payMethodSwitch : VQPayMethodSwitchDao::findAll()) {
        const std::int32_t code = payMethodSwitch->payMethodCode;
        const QStringList parts = dottedParts(payMethodSwitch->payMethod);
        const bool keep = code == 11 || code == 13 || code == 14 || code == 15 || !payMethodSwitch->name.isEmpty()
                          || parts.isEmpty() || isScanKind(parts.at(2));
        if (keep)
            available.append(payMethodSwitch);
    }
    return available;
}

bool VQPayMethodSwitchManager::isPayMethodSwitchWithCode(std::int64_t code)
{
    return VQPayMethodSwitchDao::findByPayMethodCode(static_cast<std::int32_t>(code)) != nullptr;
}

bool VQPayMethodSwitchManager::isAlipayOrWxpayWithPayMethodCode(std::int64_t code)
{
    return code == 8 || code == 11 || code == 13 || code == 17;
}

bool VQPayMethodSwitchManager::isOnlineAlipayOrWxpayWithPayMethodCode(std::int64_t code)
{
    return code == 8 || code == 17;
}

bool VQPayMethodSwitchManager::isPosScanClientWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    return isAlipayOrWxpayWithPayMethodCode(payMethodSwitch.payMethodCode) || hasKind(payMethodSwitch, kPosScanClient);
}

bool VQPayMethodSwitchManager::isClientScanPosWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    const std::int32_t code = payMethodSwitch.payMethodCode;
    return code == 14 || code == 15 || hasKind(payMethodSwitch, kClientScanPos);
}

bool VQPayMethodSwitchManager::isWxPayWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    const std::int32_t code = payMethodSwitch.payMethodCode;
    return code == 13 || code == 14 || serviceName(payMethodSwitch).contains(QStringLiteral("微信"));
}

bool VQPayMethodSwitchManager::isAliPayWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    const std::int32_t code = payMethodSwitch.payMethodCode;
    return code == 11 || code == 15 || serviceName(payMethodSwitch).contains(QStringLiteral("支付宝"));
}

QString VQPayMethodSwitchManager::getPaymentNameWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    switch (payMethodSwitch.payMethodCode) {
    case 11:
    case 13: return payMethodSwitch.name.isNull() ? QStringLiteral("") : payMethodSwitch.name;
    case 14: return QStringLiteral("微信");
    case 15: return QStringLiteral("支付宝");
    case -1094:
        // The terminal goes by its pay-method text unless the store named it.
        if (payMethodSwitch.name.isEmpty() && payMethodSwitch.showName.isEmpty())
            return payMethodSwitch.payMethod.isNull() ? QStringLiteral("") : payMethodSwitch.payMethod;
        return payMethodSwitch.showName.isEmpty() ? payMethodSwitch.name : payMethodSwitch.showName;
    case -2094: return QStringLiteral("栖果岚礼品卡");
    case -2095: return QStringLiteral("栖果岚提货卡");
    case -2096: return QStringLiteral("栖果岚会员卡");
    case -2097: return QStringLiteral("栖果岚优惠券");
    case -3001: return QStringLiteral("墨川实体卡");
    case -3002: return QStringLiteral("墨川电子卡");
    case -3003: return QStringLiteral("墨川代金券");
    case -3000: return QStringLiteral("网单");
    default: break;
    }
    if (!payMethodSwitch.showName.isEmpty())
        return payMethodSwitch.showName;
    const QString service = serviceName(payMethodSwitch);
    return service.isNull() ? QStringLiteral("") : service;
}

QString VQPayMethodSwitchManager::getPaymentNameWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod)
{
    switch (payMethod.payMethodCode) {
    case 11:
    case 13: return payMethod.name;
    case 14: return QStringLiteral("微信");
    case 15: return QStringLiteral("支付宝");
    default: break;
    }
    const QString service = scanServiceName(payMethod.payMethod);
    return service.isNull() ? payMethod.name : service;
}

QString VQPayMethodSwitchManager::getPayMethodWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch)
{
    const std::int32_t code = payMethodSwitch.payMethodCode;
    if (code == 11 || code == 13 || code == 14 || code == 15)
        return payMethodSwitch.payMethod;
    const QString service = serviceName(payMethodSwitch);
    return service.isNull() ? QStringLiteral("") : service;
}

QString VQPayMethodSwitchManager::getPayMethodName(const QString& payMethod)
{
    const QStringList parts = dottedParts(payMethod);
    if (!parts.isEmpty() && parts.at(0).contains(QStringLiteral("ledrixopenpay_")))
        return parts.at(1);
    return payMethod;
}
