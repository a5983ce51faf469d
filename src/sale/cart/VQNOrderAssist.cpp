#include "sale/cart/VQNOrderAssist.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQCombProductItemDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/DecimalHelpers.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/Clock.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderNumberControl.h"

#include <QJsonValue>
#include <QLatin1Char>
#include <QString>

namespace {

// A price held as text or as a number, read as a decimal.
platform::Decimal priceOf(const QJsonValue& value)
{
    if (value.isString())
        return platform::Decimal::fromString(value.toString());
    if (value.isDouble())
        return platform::Decimal::fromDouble(value.toDouble());
    return platform::Decimal::notANumber();
}

bool isSetNumber(const platform::Decimal& value)
{
    return !value.isNaN();
}

// Whether no item product behind a combination product has stock left,
// asked in one transaction as the sale's other stock reads are.
bool combinationSoldOut(std::int64_t productUid)
{
    bool soldOut = false;
    const bool ran = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        soldOut = VQCombProductItemDao::isSoldOut(QString::number(productUid), db);
    });
    return ran ? soldOut : true; // an unreadable pool sells nothing
}

} // namespace

std::int64_t VQNOrderAssist::resetOrderUid(VQOrder& order)
{
    const std::int64_t uid = VQNRandomDigitManager::simpleRandomDigit();
    order.uid = uid;
    for (const auto& item : order.items)
        if (item)
            item->orderUid = uid;
    return uid;
}

void VQNOrderAssist::resetItemsDiscountForHangOrder(VQOrder& order)
{
    for (const auto& item : order.items)
        if (item && (item->promotionUid != 0 || item->comboGroupUid != 0))
            item->discount = platform::Decimal(100);
}

platform::Decimal VQNOrderAssist::surchargeOf(const QList<QString>& prices, double quantity)
{
    platform::Decimal sum = platform::Decimal::zero();
    for (const QString& price : prices)
        sum = sum + platform::Decimal::fromString(price);
    return sum * foundation::toDecimalNumber(quantity);
}

platform::Decimal VQNOrderAssist::computeRemarksPrice(const VQItem& item)
{
    return computeRemarksPriceWithExistingRemark(item.existingRemark, item.quantity);
}

platform::Decimal VQNOrderAssist::computeRemarksPriceWithExistingRemark(const QList<QJsonObject>& existingRemark,
                                                                       double quantity)
{
    platform::Decimal sum = platform::Decimal::zero();
    for (const QJsonObject& entry : existingRemark)
        sum = sum + priceOf(entry.value(QStringLiteral("price")));
    return sum * foundation::toDecimalNumber(quantity);
}

platform::Decimal VQNOrderAssist::computeRemarksPriceWithProductAttributes(
    const QList<std::shared_ptr<VQProductAttribute>>& attributes, double quantity)
{
    return computeRemarksPriceWithAttributeRecords(attributes, quantity);
}

std::shared_ptr<VQCashier> VQNOrderAssist::getOrderCashier(VQOrder& order)
{
    if (!order.cashier)
        order.cashier = VQCashierDao::findByUid(order.cashierUid);
    return order.cashier;
}

double VQNOrderAssist::getOrderProductQuantity(std::int64_t productUid, const VQOrder* order)
{
    if (!order)
        return 0;
    double quantity = 0;
    for (const auto& item : order->items)
        if (item && item->productUid == productUid)
            quantity += item->quantity;
    return quantity;
}

QString VQNOrderAssist::serialDatetime(const QDateTime& date)
{
    const float seconds = float(VQNRandomDigitManager::randomThreeDigits()) / 1000.0f;
    const QDateTime shifted = date.addMSecs(qint64(double(seconds) * 1000.0 + 0.5));
    return shifted.toString(QStringLiteral("yyyyMMddHHmmsszzz"));
}

void VQNOrderAssist::createOrderDatetimeAndSN(VQOrder& order)
{
    createOrderDatetimeAndSN(order, VQOrderNumberControl::getOrderNumber());
}

void VQNOrderAssist::createOrderDatetimeAndSN(VQOrder& order, int orderNumber)
{
    order.datetime = platform::Clock::now();
    if (order.tabletNO.isEmpty() || order.deskNO.isEmpty())
        order.orderDatetime = order.datetime;
    const int suffix = VQOrderNumberControl::getOrderNumberForOrderSNSuffix(orderNumber);
    order.sn = serialDatetime(order.datetime) + QStringLiteral("%1").arg(suffix, 4, 10, QLatin1Char('0'));
}

bool VQNOrderAssist::canBuy(const VQProduct& product, bool isSaleMode, double quantity, double orderProductQuantity,
                            const VQOrder* order)
{
    if (product.code.isEmpty())
        return true;
    if (!isSaleMode)
        return true;
    if (VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion() && product.noStock == 1)
        return true;

    bool enforced = VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get());
    if (!enforced && VQNTradeVersionControl::isRepastVersion())
        enforced = VQNProductAssist::isSellStateWithProductUid(product.uid);

    const double wanted = orderProductQuantity + quantity;
    const double stock = product.stock.isNaN() ? 0 : product.stock.doubleValue();
    if (enforced) {
        if (product.isCaseProduct)
            return VQCaseProductManager::caseProductCanBuy(product.uid, order, quantity);
        if (product.noStock != 0)
            return true;
        if (product.isMixedSale()) {
            const bool soldOut = combinationSoldOut(product.uid);
            return wanted <= stock && !soldOut;
        }
        if (product.stock.isNaN() || product.stock <= platform::Decimal::zero())
            return false;
        return wanted <= stock;
    }
    if (product.isMixedSale())
        return !combinationSoldOut(product.uid);
    return true;
}

platform::Decimal VQNOrderAssist::realAmountWithOrder(const VQOrder& order)
{
    platform::Decimal sum = platform::Decimal::zero();
    if (order.ticketpayments)
        for (const auto& payment : *order.ticketpayments)
            if (payment)
                sum = sum + payment->amount;
    return sum;
}

platform::Decimal VQNOrderAssist::dueAmountWithOrder(const VQOrder& order)
{
    platform::Decimal sum = platform::Decimal::zero();
    if (order.ticketpayments)
        for (const auto& payment : *order.ticketpayments)
            if (payment)
                sum = sum + platform::Decimal::fromString(payment->amount.stringValue());
    return sum;
}

void VQNOrderAssist::getTotalAmount(platform::Decimal& totalAmount, platform::Decimal& saveAmount, double& quantity,
                                    const VQOrder& order)
{
    double count = 0;
    platform::Decimal total = platform::Decimal::zero();
    for (const auto& item : order.items) {
        if (!item)
            continue;
        count += item->quantity;
        const bool webPrice = isSetNumber(item->eShopSellPrice) && item->eShopSellPrice > platform::Decimal::zero();
        const platform::Decimal unit = webPrice ? item->eShopSellPrice : item->productSellingPrice;
        total = total + unit * foundation::toDecimalNumber(item->quantity) + computeRemarksPrice(*item);
    }
    platform::Decimal paid = order.realReceiveAmount;
    for (const platform::Decimal* fee : {&order.taxFeeRate, &order.serviceFeeRate, &order.shippingFee, &order.extraCharge})
        if (isSetNumber(*fee))
            paid = paid - *fee;
    paid = foundation::roundDown(paid);
    platform::Decimal saving = total - paid;
    if (isSetNumber(order.pointAmountForCustomerPointRule))
        saving = saving - order.pointAmountForCustomerPointRule;
    totalAmount = total;
    saveAmount = saving;
    quantity = count;
}
