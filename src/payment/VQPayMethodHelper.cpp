#include "payment/VQPayMethodHelper.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/text/VQInternationalControl.h"
#include "payment/VQClientScanPosData.h"
#include "payment/VQClientScanPosResult.h"
#include "payment/VQCloudRoundingManager.h"
#include "payment/VQCustomPayMethod.h"
#include "payment/VQCustomPayMethodDao.h"
#include "payment/VQIBoxPayConfigDao.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodRows.h"
#include "payment/VQPayMethodSorting.h"
#include "payment/VQPayMethodSortingDao.h"
#include "payment/VQPayMethodSwitch.h"
#include "payment/VQPayMethodSwitchDao.h"
#include "payment/VQPayMethodSwitchManager.h"
#include "payment/VQTicketPayment.h"
#include "payment/VQUserFixedPaymethod.h"
#include "payment/VQUserFixedPaymethodDao.h"
#include "platform/prompts/Prompts.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vqpaymethodhelper_detail {

QString text(const QString& chinese)
{
    return VQInternationalControl::localizedText(chinese);
}

// The customer pays by showing a pay code to a self-service device.
bool isSelfHelpWithoutClientScan()
{
    return VQAppContext::getIsSelfHelp()
           && !VQOptionDao::statusForKey(QStringLiteral("OptionClientScanPosOnSelpHelp"), true);
}

std::shared_ptr<VQUserFixedPaymethod> rowOf(std::int32_t code, const VQPayMethodHelper::FixedPaymethods& rows)
{
    for (const auto& row : rows)
        if (row && row->code == code)
            return row;
    return nullptr;
}

std::shared_ptr<VQNUniversalPayMethod> entry(std::int64_t type, const QString& name, const QString& payMethod,
                                             std::int32_t code, const platform::Decimal& surcharge, std::int32_t order)
{
    auto method = std::make_shared<VQNUniversalPayMethod>();
    method->type = type;
    method->name = name;
    method->payMethod = payMethod;
    method->payMethodCode = code;
    method->surcharge = surcharge;
    method->order = order;
    return method;
}

bool isOneOf(std::int32_t code, std::initializer_list<std::int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Fixed names by code; null for a code without one. Code 48 is not localised.
QString fixedName(std::int32_t code)
{
    switch (code) {
    case 1: return text(QStringLiteral("现金"));
    case 2: return text(QStringLiteral("储值卡"));
    case 3: return text(QStringLiteral("银联卡"));
    case 4: return text(QStringLiteral("次卡"));
    case 6: return text(QStringLiteral("网店现金"));
    case 7: return text(QStringLiteral("网店会员储值"));
    case 8: return text(QStringLiteral("网店支付宝"));
    case 17: return text(QStringLiteral("网店微信支付"));
    case 19: return text(QStringLiteral("购物卡"));
    case 39: return text(QStringLiteral("美团"));
    case 40: return text(QStringLiteral("饿了么"));
    case -1014: return text(QStringLiteral("饿百"));
    case 54: return text(QStringLiteral("预定金"));
    case 48: return QStringLiteral("预付卡");
    default: return QString();
    }
}

} // namespace vqpaymethodhelper_detail

using namespace vqpaymethodhelper_detail;
using UniversalPayMethods = VQPayMethodHelper::UniversalPayMethods;

// --- Lists ---

UniversalPayMethods VQPayMethodHelper::getPayments()
{
    UniversalPayMethods payments = getFixedAndCustomPayments();
    payments.append(getThirdPartyPaymentsWithOnlyBuiltIn(false));
    return sortUniversalPayMethods(payments);
}

bool VQPayMethodHelper::hasAvailablePayMethods()
{
    if (!getAvailablePayMethods().isEmpty())
        return true;
    platform::Prompts::shared().alert({QString(), text(QStringLiteral("无可用的支付方式，请到云端后台设置")),
                                       {{text(QStringLiteral("OK"))}}},
                                      [](int) {});
    return false;
}

UniversalPayMethods VQPayMethodHelper::getFixedAndCustomPayments()
{
    const FixedPaymethods rows = VQUserFixedPaymethodDao::findAll();
    UniversalPayMethods payments;
    if (isSelfHelpWithoutClientScan())
        return payments;
    for (const std::int32_t code : {1, 2, 3}) {
        if (!isAvaiablePayMethodCode(code, rows))
            continue;
        const platform::Decimal surcharge = surchargePayMethodCode(code, rows);
        const std::int32_t order = orderNumPayMethodCode(code, rows);
        if (code == 1) {
            payments.append(entry(VQNUniversalPayMethod::BuiltIn, text(QStringLiteral("现金")), QStringLiteral("现金"), 1,
                                  surcharge, order));
        } else if (code == 2) {
            payments.append(entry(VQNUniversalPayMethod::BuiltIn, text(QStringLiteral("储值卡")),
                                  QStringLiteral("储值卡"), 2, surcharge, order));
        } else if (!VQIBoxPayConfigDao::findAll().isEmpty() && !VQModeStatusHelper::isRefund()) {
            // A box terminal takes the bank cards of sales; refunds stay plain bank-card lines.
            const QString box = text(QStringLiteral("盒子支付"));
            payments.append(entry(VQNUniversalPayMethod::BuiltIn, box, box, 18, surcharge, order));
        } else {
            payments.append(entry(VQNUniversalPayMethod::BuiltIn, text(QStringLiteral("银联卡")),
                                  QStringLiteral("银联卡"), 3, surcharge, order));
        }
    }
    for (const auto& custom : VQCustomPayMethodDao::findAll())
        payments.append(entry(VQNUniversalPayMethod::Custom, custom->name, custom->name, custom->code, custom->surcharge,
                              custom->orderNum));
    return payments;
}

UniversalPayMethods VQPayMethodHelper::getThirdPartyPaymentsWithOnlyBuiltIn(bool onlyBuiltIn)
{
    const FixedPaymethods rows = VQUserFixedPaymethodDao::findAll();
    const auto switches = VQPayMethodSwitchManager::availablePayMethodSwitchs();
    UniversalPayMethods payments;
    const auto appendOnline = [&](const VQPayMethodSwitch& payMethodSwitch) {
        const std::int32_t code = payMethodSwitch.payMethodCode;
        if (onlyBuiltIn && !isUerFixedPaymethodWithPayMethodCode(code, rows))
            return;
        payments.append(entry(VQNUniversalPayMethod::OnlinePayment,
                              VQPayMethodSwitchManager::getPaymentNameWithPayMethodSwitch(payMethodSwitch),
                              payMethodSwitch.payMethod, code, surchargePayMethodCode(code, rows),
                              orderNumPayMethodCode(code, rows)));
    };
    if (isSelfHelpWithoutClientScan()) {
        for (const auto& payMethodSwitch : switches)
            if (VQPayMethodSwitchManager::isPosScanClientWithPayMethodSwitch(*payMethodSwitch)
                && isAvaiablePayMethodCode(payMethodSwitch->payMethodCode, rows))
                appendOnline(*payMethodSwitch);
    } else if (!VQModeStatusHelper::isRefund()) {
        for (const auto& payMethodSwitch : switches) {
            const std::int32_t code = payMethodSwitch->payMethodCode;
            if (VQPayMethodSwitchManager::isPosScanClientWithPayMethodSwitch(*payMethodSwitch)
                && isAvaiablePayMethodCode(code, rows)) {
                appendOnline(*payMethodSwitch);
            } else if (code == -1094) {
                // The terminal is offered whatever the built-in table says of its code.
                payments.append(entry(VQNUniversalPayMethod::CardTerminal, payMethodSwitch->payMethod,
                                      payMethodSwitch->payMethod, -1094, surchargePayMethodCode(-1094, rows),
                                      orderNumPayMethodCode(-1094, rows)));
            }
        }
    }
    return payments;
}

UniversalPayMethods& VQPayMethodHelper::sortUniversalPayMethods(UniversalPayMethods& payMethods)
{
    std::stable_sort(payMethods.begin(), payMethods.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return payMethods;
}

bool VQPayMethodHelper::isAvaiablePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods)
{
    const auto row = rowOf(code, uerFixedPaymethods);
    return !row || row->showInClient != 0;
}

bool VQPayMethodHelper::useForRechargePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods)
{
    const auto row = rowOf(code, uerFixedPaymethods);
    return !row || row->useForRecharge != 0;
}

std::int32_t VQPayMethodHelper::orderNumPayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods)
{
    const auto row = rowOf(code, uerFixedPaymethods);
    return row ? row->orderNum : paymethodrows::kUnordered;
}

platform::Decimal VQPayMethodHelper::surchargePayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods)
{
    const auto row = rowOf(code, uerFixedPaymethods);
    return row ? row->surcharge : platform::Decimal::zero();
}

bool VQPayMethodHelper::isUerFixedPaymethodWithPayMethodCode(std::int32_t code, const FixedPaymethods& uerFixedPaymethods)
{
    return rowOf(code, uerFixedPaymethods) != nullptr;
}

bool VQPayMethodHelper::debitPaymentIsAvailable(const UniversalPayMethods& payMethods)
{
    return getDebitIndexFromAvailablePayMethods(payMethods) >= 0;
}

qsizetype VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(const UniversalPayMethods& payMethods)
{
    for (qsizetype i = 0; i < payMethods.size(); ++i)
        if (payMethods.at(i) && payMethods.at(i)->payMethodCode == 2)
            return i;
    return -1;
}

qsizetype VQPayMethodHelper::getNoDebitIndexFromAvailablePayMethods(const UniversalPayMethods& payMethods)
{
    for (qsizetype i = 0; i < payMethods.size(); ++i)
        if (payMethods.at(i) && payMethods.at(i)->payMethodCode != 2)
            return i;
    return -1;
}

// --- Lists of the recharge, pass-product and customer-scan screens ---

namespace vqpaymethodhelper_detail {

// Every entry is of type 0 here, switches and custom methods included: these
// screens take the money themselves and only record the method.
UniversalPayMethods rechargeList(bool withStoredValue)
{
    using H = VQPayMethodHelper;
    const H::FixedPaymethods rows = VQUserFixedPaymethodDao::findAll();
    UniversalPayMethods methods;
    const auto builtIn = [&](const QString& name, const QString& payMethod, std::int32_t code, std::int32_t rowCode) {
        methods.append(entry(VQNUniversalPayMethod::BuiltIn, name, payMethod, code,
                             H::surchargePayMethodCode(rowCode, rows), H::orderNumPayMethodCode(rowCode, rows)));
    };
    // A chain store that recharges at the head office takes no money at the counter itself.
    if (!(VQUserOption::isCustomerRechargeToHeadquarter() && VQAppContext::getIsChainStore())) {
        if (H::useForRechargePayMethodCode(1, rows))
            builtIn(text(QStringLiteral("现金")), QStringLiteral("现金"), 1, 1);
        if (withStoredValue && H::useForRechargePayMethodCode(2, rows)
            && VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kStoredValueCardForRecharge))
            builtIn(text(QStringLiteral("储值卡")), QStringLiteral("储值卡"), 2, 2);
        if (H::useForRechargePayMethodCode(3, rows)) {
            if (VQIBoxPayConfigDao::findAll().isEmpty() || VQModeStatusHelper::isRefund()) {
                builtIn(text(QStringLiteral("银联卡")), QStringLiteral("银联卡"), 3, 3);
            } else {
                const QString box = text(QStringLiteral("盒子支付"));
                builtIn(box, box, 18, 3);
            }
        }
    }
    for (const auto& payMethodSwitch : VQPayMethodSwitchDao::findAll()) {
        const std::int32_t code = payMethodSwitch->payMethodCode;
        if (H::useForRechargePayMethodCode(code, rows)
            && VQPayMethodSwitchManager::isPosScanClientWithPayMethodSwitch(*payMethodSwitch))
            methods.append(entry(VQNUniversalPayMethod::BuiltIn, H::payMethodNameWithObj(payMethodSwitch.get()),
                                 payMethodSwitch->payMethod, code, H::surchargePayMethodCode(code, rows),
                                 H::orderNumPayMethodCode(code, rows)));
    }
    for (const auto& custom : VQCustomPayMethodDao::findAllUseForRecharge()) {
        if (custom->useForRecharge == 0)
            continue;
        methods.append(entry(VQNUniversalPayMethod::BuiltIn, custom->name, custom->name, custom->code,
                             H::surchargePayMethodCode(custom->code, rows), H::orderNumPayMethodCode(custom->code, rows)));
    }
    return H::sortUniversalPayMethods(methods);
}

} // namespace vqpaymethodhelper_detail

UniversalPayMethods VQPayMethodHelper::rechargePayMethods()
{
    return rechargeList(true);
}

UniversalPayMethods VQPayMethodHelper::buyPassproductPayMethods()
{
    return rechargeList(false);
}

VQPayMethodHelper::ClientScanPosDatas VQPayMethodHelper::clientScanPosDatasWithPaymentMaxQuantity(std::size_t maxQuantity)
{
    PayMethodSwitchs switches = VQPayMethodSwitchManager::availablePayMethodSwitchs();
    const PayMethodSortings sortings = getPayMethodSortings();
    sortPayment(switches, sortings);
    ClientScanPosDatas datas;
    for (const auto& payMethodSwitch : findAvailableThirdPartyPayMethods(switches, sortings)) {
        if (static_cast<std::size_t>(datas.size()) >= maxQuantity)
            break;
        if (!VQPayMethodSwitchManager::isClientScanPosWithPayMethodSwitch(*payMethodSwitch))
            continue;
        auto qrCode = std::make_shared<VQClientScanPosQRCodeData>();
        // The old pay API names these two wallets by their plain words.
        if (payMethodSwitch->payMethodCode == 14)
            qrCode->paymethod = QStringLiteral("微信");
        else if (payMethodSwitch->payMethodCode == 15)
            qrCode->paymethod = QStringLiteral("支付宝");
        else
            qrCode->paymethod = payMethodSwitch->payMethod;
        auto data = std::make_shared<VQClientScanPosData>();
        data->payMethodSwitch = payMethodSwitch;
        data->clientScanPosQRCodeData = qrCode;
        datas.append(data);
    }
    const FixedPaymethods rows = VQUserFixedPaymethodDao::findAll();
    for (const auto& data : std::as_const(datas)) {
        const auto row = rowOf(data->payMethodSwitch->payMethodCode, rows);
        data->orderNum = row ? row->orderNum : 0;
    }
    std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) { return a->orderNum < b->orderNum; });
    return datas;
}

VQPayMethodHelper::PayMethodSortings VQPayMethodHelper::getPayMethodSortings()
{
    return VQPayMethodSortingDao::findAll();
}

void VQPayMethodHelper::sortPayment(PayMethodSwitchs& payMethodSwitchs, const PayMethodSortings& payMethodSortings)
{
    std::stable_sort(payMethodSwitchs.begin(), payMethodSwitchs.end(), [&](const auto& a, const auto& b) {
        return orderWithPayMethodCode(a->payMethodCode, payMethodSortings)
               < orderWithPayMethodCode(b->payMethodCode, payMethodSortings);
    });
}

VQPayMethodHelper::PayMethodSwitchs VQPayMethodHelper::findAvailableThirdPartyPayMethods(
    const PayMethodSwitchs& payMethodSwitchs, const PayMethodSortings& payMethodSortings)
{
    PayMethodSwitchs kept;
    for (const auto& payMethodSwitch : payMethodSwitchs)
        if (payMethodSwitch && hiddenWithPayMethodCode(payMethodSwitch->payMethodCode, payMethodSortings) == 0)
            kept.append(payMethodSwitch);
    return kept;
}

std::int32_t VQPayMethodHelper::orderWithPayMethodCode(std::int32_t code, const PayMethodSortings& payMethodSortings)
{
    for (const auto& sorting : payMethodSortings)
        if (sorting && sorting->payMethodCode == code)
            return sorting->payMethodOrder;
    return 0;
}

std::int32_t VQPayMethodHelper::hiddenWithPayMethodCode(std::int32_t code, const PayMethodSortings& payMethodSortings)
{
    for (const auto& sorting : payMethodSortings)
        if (sorting && sorting->payMethodCode == code)
            return sorting->hidden;
    return 0;
}

// --- Names and codes ---

QString VQPayMethodHelper::getPayMethodNameByPayMethodCode(std::int32_t code)
{
    const QString fixed = fixedName(code);
    if (!fixed.isNull())
        return fixed;
    // Codes 11, 13 and 18 have no fixed name: their switch names them.
    for (const auto& payMethodSwitch : VQPayMethodSwitchManager::availablePayMethodSwitchs())
        if (payMethodSwitch->payMethodCode == code) {
            if (!payMethodSwitch->name.isEmpty())
                return payMethodSwitch->name;
            break;
        }
    for (const auto& custom : VQCustomPayMethodDao::findAll())
        if (custom->code == code) {
            if (!custom->name.isEmpty())
                return custom->name;
            break;
        }
    return text(QStringLiteral("无"));
}

bool VQPayMethodHelper::hasExitPayMethodWithPayMethodCode(std::int32_t code)
{
    return getPayMethodNameByPayMethodCode(code) != text(QStringLiteral("无"));
}

QString VQPayMethodHelper::getPaymentNameFromTicketPayment(const VQTicketPayment& payment)
{
    switch (payment.payMethodCode) {
    case 11: return text(QStringLiteral("支付宝"));
    case 13: return text(QStringLiteral("微信"));
    case 18: return text(QStringLiteral("盒子支付"));
    case 39:
    case 40:
    case -1014: return payment.name;
    default: break;
    }
    const QString fixed = fixedName(payment.payMethodCode);
    return fixed.isNull() ? payment.name : fixed;
}

namespace vqpaymethodhelper_detail {

struct TextRule {
    QStringList texts;
    QString name; // null: no name (the search goes on for the name)
    std::int32_t code;
};

// The pay-method texts in the order they are tested; the localised online
// stored-value text is the interface's, so the list is made per call.
QList<TextRule> textRules()
{
    return {
        {{QStringLiteral("现金")}, text(QStringLiteral("现金")), 1},
        {{QStringLiteral("储值卡")}, text(QStringLiteral("储值卡")), 2},
        {{QStringLiteral("银联卡")}, text(QStringLiteral("银联卡")), 3},
        {{QStringLiteral("次卡")}, text(QStringLiteral("次卡")), 4},
        {{QStringLiteral("购物卡")}, text(QStringLiteral("购物卡")), 19},
        {{QStringLiteral("网店现金"), QStringLiteral("cash")}, text(QStringLiteral("网店现金")), 6},
        {{text(QStringLiteral("网店会员储值")), QStringLiteral("customerbalance"), QStringLiteral("CustomerBalance")},
         text(QStringLiteral("网店会员储值")), 7},
        {{QStringLiteral("网店支付宝"), QStringLiteral("Alipay")}, text(QStringLiteral("网店支付宝")), 8},
        {{QStringLiteral("网店微信支付"), QStringLiteral("Wxpay")}, text(QStringLiteral("网店微信支付")), 17},
        {{QStringLiteral("预定金")}, text(QStringLiteral("预定金")), 54},
        {{QStringLiteral("美团外卖"), QStringLiteral("美团")}, text(QStringLiteral("美团")), 39},
        {{QStringLiteral("饿了么")}, text(QStringLiteral("饿了么")), 40},
        {{QStringLiteral("饿百零售"), QStringLiteral("饿百")}, text(QStringLiteral("饿百")), -1014},
        {{QStringLiteral("支付宝")}, QString(), 11},
        {{QStringLiteral("微信")}, QString(), 13},
        {{QStringLiteral("预付卡")}, text(QStringLiteral("预付卡")), 48},
    };
}

} // namespace vqpaymethodhelper_detail

QString VQPayMethodHelper::getPayMethodNameByPayMethod(const QString& payMethod)
{
    for (const TextRule& rule : textRules())
        if (!rule.name.isNull() && rule.texts.contains(payMethod))
            return rule.name;
    return QStringLiteral("");
}

std::int32_t VQPayMethodHelper::getPayMethodCodeByPayMethod(const QString& payMethod)
{
    for (const TextRule& rule : textRules())
        if (rule.texts.contains(payMethod))
            return rule.code;
    return 0;
}

QString VQPayMethodHelper::payMethodNameWithObj(const VQObject* obj)
{
    if (const auto* custom = dynamic_cast<const VQCustomPayMethod*>(obj))
        return custom->name;
    if (const auto* payMethodSwitch = dynamic_cast<const VQPayMethodSwitch*>(obj))
        return VQPayMethodSwitchManager::getPaymentNameWithPayMethodSwitch(*payMethodSwitch);
    if (const auto* universal = dynamic_cast<const VQNUniversalPayMethod*>(obj))
        return VQPayMethodSwitchManager::getPaymentNameWithUniversalPayMethod(*universal);
    return QStringLiteral("");
}

bool VQPayMethodHelper::isThirdPartyByPayMethodCode(std::int32_t code)
{
    const auto switches = VQPayMethodSwitchManager::availablePayMethodSwitchs();
    return std::any_of(switches.begin(), switches.end(), [code](const auto& s) { return s->payMethodCode == code; });
}

bool VQPayMethodHelper::isOnlineCashPaymentMethod(const QString& payMethod)
{
    return payMethod == QStringLiteral("网店现金") || payMethod == QLatin1String("cash");
}

bool VQPayMethodHelper::isOnlineDebitPaymentMethod(const QString& payMethod)
{
    return payMethod == text(QStringLiteral("网店会员储值")) || payMethod == QLatin1String("customerbalance")
           || payMethod == QLatin1String("CustomerBalance");
}

bool VQPayMethodHelper::isThirdPayCode(std::int32_t code)
{
    return (code >= -3003 && code <= -3000) || (code >= -2097 && code <= -2094);
}

bool VQPayMethodHelper::isPaymentRefund(std::int32_t code)
{
    return isOneOf(code, {11, 13, 14, 15, 18});
}

bool VQPayMethodHelper::isNetOrderPaymentRefund(std::int32_t code)
{
    return code == 8 || code == 17;
}

bool VQPayMethodHelper::isNetOrderRefundsOfTheOriginalRoad(const VQOrder& order)
{
    static const QStringList platforms{QStringLiteral("ELEME_WAIMAI"), QStringLiteral("MEITUAN_WAIMAI"),
                                       QStringLiteral("ELEBE_WAIMAI"), QStringLiteral("ZQV_WAIMAI")};
    return order.isNetOrder() && !platforms.contains(order.orderSource) && order.isNetOrderPayOnline;
}

bool VQPayMethodHelper::hasCashPaymentInTicketpayments(const TicketPayments& ticketpayments)
{
    return std::any_of(ticketpayments.begin(), ticketpayments.end(),
                       [](const auto& payment) { return payment && payment->payMethodCode == 1; });
}

platform::Decimal VQPayMethodHelper::getInfoPayWithTicketpayments(const TicketPayments& ticketpayments)
{
    platform::Decimal sum = platform::Decimal::zero();
    for (const auto& payment : ticketpayments)
        if (payment)
            sum = sum + payment->amount;
    return sum;
}

void VQPayMethodHelper::processThirdPartyPaymentTitleWithOrder(VQOrder& order, VQPayInfo* info)
{
    const auto rename = [](const TicketPayments& payments) {
        for (const auto& payment : payments) {
            if (!payment)
                continue;
            if (payment->payMethod == QLatin1String("alipayInStore")) {
                payment->payMethod = text(QStringLiteral("支付宝"));
                payment->payMethodCode = 11;
            } else if (payment->payMethod == QLatin1String("wxpayInStore")) {
                payment->payMethod = text(QStringLiteral("微信"));
                payment->payMethodCode = 13;
            }
        }
    };
    if (info)
        rename(info->ticketpayments);
    if (order.ticketpayments)
        rename(*order.ticketpayments);
}

QString VQPayMethodHelper::getRechargePaymethodCodeWithPayMetod(const QString& payMethod)
{
    QString code;
    for (const auto& method : rechargePayMethods())
        if (method && method->name == payMethod)
            code = QString::number(method->payMethodCode);
    return code.isNull() ? QString::number(getPayMethodCodeByPayMethod(payMethod)) : code;
}

QString VQPayMethodHelper::getOrderTicketsPaymentString(const VQOrder& order)
{
    if (!order.ticketpayments || order.ticketpayments->isEmpty())
        return text(QStringLiteral("无"));
    const auto aboveZero = [](const platform::Decimal& amount) { return !amount.isNaN() && amount.sign() > 0; };
    QStringList entries;
    for (const auto& payment : *order.ticketpayments) {
        if (!payment)
            continue;
        platform::Decimal amount = payment->amount;
        if (payment->payMethodCode == -205) {
            if (aboveZero(order.tipAmount))
                amount = amount + order.tipAmount;
            if (aboveZero(order.surchargeAmount))
                amount = amount + order.surchargeAmount;
        }
        entries.append(payment->name + QLatin1Char(':') + VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(amount));
    }
    // Points paid part of the order: the first point-exchange entry of each
    // line says for what; a product exchange wins over money.
    bool pointsForMoney = false;
    bool pointsForProduct = false;
    for (const auto& item : order.items) {
        if (!item)
            continue;
        for (const QString& type : item->discountTypes) {
            if (type == QLatin1String("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT")) {
                pointsForProduct = true;
                break;
            }
            if (type == QLatin1String("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT")) {
                pointsForMoney = true;
                break;
            }
        }
    }
    if (pointsForProduct || pointsForMoney)
        entries.append(text(pointsForProduct ? QStringLiteral("积分兑换") : QStringLiteral("积分抵现")) + QLatin1Char(':')
                       + VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(order.pointAmountForCustomerPointRule));
    return entries.join(QLatin1Char(','));
}
