#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQNUniversalPayMethod;
class VQPayMethodSwitch;

// The rules every part applies to pay-method switches: which are available,
// of which kind a switch is, whether it is Alipay or WeChat, and its name.
//
// A switch's `payMethod` is often dotted: "prefix.service name.kind", where
// the kind is "posscanclient" (the cashier scans the customer's code),
// "clientscanpos" (the customer scans the screen) or "webpay". A text counts
// as dotted only when it splits at "." into exactly three parts. These texts
// are only compared, never used in a query or a path.
class VQPayMethodSwitchManager {
public:
    // The enabled switches that can be offered, in table order: codes 11, 13,
    // 14 and 15; any switch with a name, without a pay-method text or not
    // dotted; a dotted one without a name only of the two scan kinds.
    static QList<std::shared_ptr<VQPayMethodSwitch>> availablePayMethodSwitchs();
    // An enabled switch of that code exists.
    static bool isPayMethodSwitchWithCode(std::int64_t code);
    // 8, 11, 13, 17.
    static bool isAlipayOrWxpayWithPayMethodCode(std::int64_t code);
    // 8, 17: the online shop's wallets.
    static bool isOnlineAlipayOrWxpayWithPayMethodCode(std::int64_t code);
    // The cashier scans the customer's code: codes 8, 11, 13, 17, or kind
    // "posscanclient".
    static bool isPosScanClientWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    // The customer scans the screen: codes 14, 15, or kind "clientscanpos".
    static bool isClientScanPosWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    // Codes 13, 14, or a service name containing "微信".
    static bool isWxPayWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    // Codes 11, 15, or a service name containing "支付宝".
    static bool isAliPayWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    // The name to show for a switch (empty when it has none).
    static QString getPaymentNameWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    static QString getPaymentNameWithUniversalPayMethod(const VQNUniversalPayMethod& payMethod);
    // The wallet's pay-method text for codes 11, 13, 14, 15; the service name
    // (or "") for others.
    static QString getPayMethodWithPayMethodSwitch(const VQPayMethodSwitch& payMethodSwitch);
    // The name inside an open-pay text ("ledrixopenpay_1.Foo.posscanclient"
    // gives "Foo"); any other text comes back whole.
    static QString getPayMethodName(const QString& payMethod);

    VQPayMethodSwitchManager() = delete;
};
