#include "payment/VQPayMethodHelper.h"

#include "foundation/text/VQInternationalControl.h"
#include "payment/VQCloudRoundingManager.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QHash>
#include <QStringList>

std::int64_t VQPayMethodHelper::getPayMethodCodeByPayMethod(const QString& payMethod)
{
    static const QHash<QString, std::int64_t> codes{
        {QStringLiteral("现金"), 1},       {QStringLiteral("储值卡"), 2},      {QStringLiteral("银联卡"), 3},
        {QStringLiteral("次卡"), 4},       {QStringLiteral("购物卡"), 19},     {QStringLiteral("网店支付宝"), 8},
        {QStringLiteral("网店微信支付"), 17}, {QStringLiteral("预定金"), 54},   {QStringLiteral("美团外卖"), 39},
        {QStringLiteral("美团"), 39},      {QStringLiteral("饿了么"), 40},     {QStringLiteral("饿百零售"), -1014},
        {QStringLiteral("饿百"), -1014},   {QStringLiteral("支付宝"), 11},     {QStringLiteral("微信"), 13},
        {QStringLiteral("预付卡"), 48},
    };
    return codes.value(payMethod, 0);
}

QString VQPayMethodHelper::getRechargePaymethodCodeWithPayMetod(const QString& payMethod)
{
    return QString::number(getPayMethodCodeByPayMethod(payMethod));
}

QString VQPayMethodHelper::getOrderTicketsPaymentString(const VQOrder& order)
{
    if (!order.ticketpayments || order.ticketpayments->isEmpty())
        return VQInternationalControl::localizedText(QStringLiteral("无"));
    const auto aboveZero = [](const platform::Decimal& amount) { return !amount.isNaN() && amount.sign() > 0; };
    QStringList entries;
    for (const auto& payment : *order.ticketpayments) {
        if (!payment)
            continue;
        platform::Decimal amount = payment->amount.isNaN() ? platform::Decimal::zero() : payment->amount;
        if (payment->payMethodCode == -205) {
            if (aboveZero(order.tipAmount))
                amount = amount + order.tipAmount;
            if (aboveZero(order.surchargeAmount))
                amount = amount + order.surchargeAmount;
        }
        entries.append(payment->name + QLatin1Char(':') + VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(amount));
    }
    // Points paid part of the order: for a product when any line says so, else for money.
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
        entries.append(VQInternationalControl::localizedText(pointsForProduct ? QStringLiteral("积分兑换")
                                                                              : QStringLiteral("积分抵现"))
                       + QLatin1Char(':')
                       + VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(order.pointAmountForCustomerPointRule));
    return entries.join(QLatin1Char(','));
}
