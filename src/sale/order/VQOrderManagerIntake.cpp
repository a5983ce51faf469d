// Orders made elsewhere coming into the order engine: parked orders, online
// orders and web-shop order notices.
#include "sale/order/VQOrderManager.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductServiceControl.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/DateFormats.h"
#include "orders/VQNetOrderItemAttributes.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQProductOrder.h"
#include "orders/VQProductOrderItem.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionResult.h"
#include "restaurant/VQHangOrder.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcOrderIntake, "ledrix.sale.intake")

namespace orderintake {

const platform::Decimal kHundred(100);

bool isUsableQuantity(double quantity)
{
    return std::isfinite(quantity) && quantity >= 0;
}

// A decimal that was given must not be negative; an absent one (NaN) takes its default later.
bool isUsableAmount(const platform::Decimal& amount)
{
    return amount.isNaN() || !amount.isNegative();
}

void refuse(const QString& orderNo, std::int64_t productUid, const char* reason)
{
    qCWarning(lcOrderIntake).nospace().noquote() << "line left out of order " << orderNo << ", product " << productUid << ": "
                                       << reason;
}

// The number under the key of a notice item: absent or null gives nothing; a
// value that is no number, a non-finite or a negative one is refused.
struct NumberRead {
    std::optional<platform::Decimal> value;
    bool refused = false;
};
NumberRead noticeNumber(const QJsonObject& item, const char* key, bool mayBeNegative = false)
{
    const QJsonValue value = item.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isDouble() && !value.isString())
        return {std::nullopt, true};
    if (value.isDouble() && !std::isfinite(value.toDouble()))
        return {std::nullopt, true};
    const platform::Decimal number = foundation::decimalValue(value);
    if (number.isNaN() || (!mayBeNegative && number.isNegative()))
        return {std::nullopt, true};
    return {number, false};
}

} // namespace orderintake

// ------------------------------------------------------------ parked orders

void VQOrderManager::addItemForHangOrder(VQHangOrder& hangOrder)
{
    assertOwnerThread();
    if (!hangOrder.tabletNO.isEmpty())
        order->tabletNO = hangOrder.tabletNO;

    if (VQNTradeVersionControl::isLifeServicesOrBeautyVersionOrMaternalChildVersion() && hangOrder.datetime.isValid()) {
        // Whole minutes since parking plus the one that has begun.
        const double seconds = double(hangOrder.datetime.msecsTo(platform::Clock::now())) / 1000.0;
        const int minutes = int(std::trunc(seconds / 60.0 + 1.0));
        for (const auto& line : hangOrder.items) {
            if (!line)
                continue;
            auto product = line->product();
            if (!product)
                product = VQProductDao::findByUid(line->productUid);
            if (product && VQProductServiceControl::hasProductIsTiming(*product))
                line->quantity = VQProductServiceControl::calculateProductQuantity(*product, minutes);
        }
    }

    Items plain;
    Groups groups;
    for (const auto& line : hangOrder.items) {
        if (!line)
            continue;
        if (!orderintake::isUsableQuantity(line->quantity)) {
            orderintake::refuse(hangOrder.markNO, line->productUid, "quantity is not a usable number");
            continue;
        }
        if (!orderintake::isUsableAmount(line->discount) || !orderintake::isUsableAmount(line->productSellingPrice)
            || !orderintake::isUsableAmount(line->netAmount)) {
            orderintake::refuse(hangOrder.markNO, line->productUid, "negative discount, price or amount");
            continue;
        }
        if (line->comboGroupUid == 0) {
            plain.append(line);
            continue;
        }
        const auto formed = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return group->comboGroupUid == line->comboGroupUid && group->groupBatchUid == line->groupBatchUId;
        });
        if (formed != groups.end()) {
            (*formed)->items.append(line);
            continue;
        }
        const auto row = VQPromotionComboGroupDao::findByUid(line->comboGroupUid);
        if (!row)
            continue; // the combo no longer exists
        auto group = std::make_shared<VQNLockPromotionComboGroup>();
        group->comboGroupUid = line->comboGroupUid;
        group->groupBatchUid = line->groupBatchUId;
        group->multiple = 1;
        group->comboPrice = row->comboPrice;
        group->items.append(line);
        groups.append(group);
    }

    const Items prepared = resetItems(plain);
    resetItemsOrder(prepared);
    for (const auto& line : prepared)
        addItemForHangOrderItem(line);
    addItemsForLockPromotionComboGroups(groups);
}

void VQOrderManager::addItemForHangOrderItem(const std::shared_ptr<VQItem>& item)
{
    if (!item)
        return;
    auto product = item->product();
    if (!product)
        product = VQProductDao::findByUid(item->productUid);
    if (!product)
        return;

    VQSummaryItem request;
    request.productUid = item->productUid;
    request.product = product;
    request.quantity = item->quantity;
    request.remark = item->remark;
    request.existingRemarks = item->existingRemark;
    request.discount = item->discount;
    request.comboGroupUid = item->comboGroupUid;
    request.groupBatchUId = item->groupBatchUId;
    request.guiderUids = item->guiderUids;
    request.sellPrice = item->productSellingPrice;
    request.isNoCodeProudct = item->isNoCodeProduct;

    const auto line = createItemFromSummaryItem(request);
    line->uid = item->uid;
    line->guidersCommissionData = item->guidersCommissionData;
    line->netAmount = item->netAmount;
    actualAddToSalesListFromItem(line);
}

// ------------------------------------------------------------ online orders

void VQOrderManager::addItemForProductOrder(const VQProductOrder& productOrder)
{
    for (const auto& orderItem : productOrder.orderItems) {
        if (!orderItem)
            continue;
        if (orderItem->productQuantity.isNaN()) {
            orderintake::refuse(productOrder.orderNo, orderItem->productUid, "no quantity");
            continue;
        }
        if (orderItem->productQuantity.isNegative() || orderItem->productDiscount.isNegative()) {
            orderintake::refuse(productOrder.orderNo, orderItem->productUid, "negative quantity or discount");
            continue;
        }
        addItemForProductOrderItem(*orderItem);
    }
}

void VQOrderManager::addItemForProductOrderItem(const VQProductOrderItem& orderItem)
{
    // Read defensively when called on its own: an item without a usable
    // quantity or with a negative discount does not become a line.
    if (orderItem.productQuantity.isNaN() || orderItem.productQuantity.isNegative()
        || orderItem.productDiscount.isNegative())
        return;
    const auto product = VQProductDao::findByUid(orderItem.productUid);
    if (!product)
        return;

    VQSummaryItem request;
    request.productUid = orderItem.productUid;
    request.product = product;
    request.quantity = orderItem.productQuantity.doubleValue();
    request.remark = orderItem.comment;
    if (!orderItem.orderItemAttributes.isEmpty()) {
        QList<QJsonObject> attributes;
        for (const auto& attribute : orderItem.orderItemAttributes) {
            if (!attribute)
                continue;
            attributes.append(QJsonObject{
                {QStringLiteral("id"), qint64(attribute->productAttributeUid)},
                {QStringLiteral("group"), attribute->attributeGroup},
                {QStringLiteral("name"), attribute->attributeName},
                {QStringLiteral("price"), attribute->attributeValue},
                {QStringLiteral("packageUid"), qint64(attribute->uid)},
            });
        }
        request.existingRemarks = attributes;
    }
    // An item sent without a discount sells at the full price.
    request.discount = orderItem.productDiscount;
    request.sellPrice = product->sellingPrice;

    const auto line = createItemFromSummaryItem(request);
    line->uid = orderItem.uid;
    actualAddToSalesListFromItem(line);
}

// ------------------------------------------------------------ order notices

void VQOrderManager::addItemForProductFromOrderNotice(const VQOrderNotice& orderNotice)
{
    assertOwnerThread();
    if (!std::isfinite(orderNotice.totalAmount) || orderNotice.totalAmount < 0 || !std::isfinite(orderNotice.totalProfit)
        || !std::isfinite(orderNotice.discount) || orderNotice.discount < 0) {
        qCWarning(lcOrderIntake).nospace().noquote() << "order notice " << orderNotice.orderNO
                                           << " left out: its totals are not usable numbers";
        return;
    }

    order->items = VQOrder::Items();
    order->uid = VQNRandomDigitManager::simpleRandomDigit();
    order->payment = orderNotice.paymentMethod;
    order->netAmount = foundation::toDecimalNumber(orderNotice.totalAmount);
    auto payment = std::make_shared<VQTicketPayment>();
    payment->payMethod = orderNotice.paymentMethod;
    payment->amount = order->netAmount;
    order->ticketpayments = QList<std::shared_ptr<VQTicketPayment>>{payment};
    order->sn = QStringLiteral("0");
    order->datetime = DateFormats::dateWithFormat(orderNotice.datetime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    order->deductAmount = zero;
    order->netProfit = foundation::toDecimalNumber(orderNotice.totalProfit);
    order->discount = foundation::toDecimalNumber(orderNotice.discount);
    order->orderNO = orderNotice.orderNO;

    // QString holds UTF-16; an unpaired surrogate becomes a replacement character on the way to UTF-8.
    const auto parsed = foundation::jsonObject(orderNotice.orderItems);
    const QJsonArray entries = parsed && parsed->isArray() ? parsed->toArray() : QJsonArray();
    std::int64_t offset = 0;
    for (const QJsonValue entry : entries) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        const auto product = VQProductDao::findByCode(foundation::textValue(object.value(QStringLiteral("productBarcode"))));
        if (!product)
            continue;

        using orderintake::noticeNumber;
        const auto quantity = noticeNumber(object, "productQuantity");
        const auto amount = noticeNumber(object, "productTotalAmount");
        const auto profit = noticeNumber(object, "productTotalProfit", true);
        const auto discount = noticeNumber(object, "productDiscount");
        const auto memberDiscount = noticeNumber(object, "customerDiscount");
        const auto memberPrice = noticeNumber(object, "customerPrice");
        if (quantity.refused || amount.refused || profit.refused || discount.refused || memberDiscount.refused
            || memberPrice.refused) {
            orderintake::refuse(orderNotice.orderNO, product->uid, "a number is negative or not a number");
            continue;
        }
        if (!quantity.value) {
            orderintake::refuse(orderNotice.orderNO, product->uid, "no quantity");
            continue;
        }
        const double lineQuantity = quantity.value->doubleValue();
        if (!std::isfinite(lineQuantity)) {
            orderintake::refuse(orderNotice.orderNO, product->uid, "quantity out of range");
            continue;
        }

        auto line = std::make_shared<VQItem>();
        line->uid = VQNRandomDigitManager::randomDigitWithAdditionalDigit(offset++);
        line->setProduct(product);
        line->productUid = product->uid;
        line->productSellingPrice = product->sellingPrice;
        line->productBuyingPrice = product->buyingPrice;
        line->productName = foundation::textValue(object.value(QStringLiteral("productName")));
        line->promotionRuleUid = foundation::longLongValue(object.value(QStringLiteral("promotionRuleUid")));
        line->promotionUid = foundation::longLongValue(object.value(QStringLiteral("promotionUid")));
        line->quantity = lineQuantity;
        line->netAmount = amount.value.value_or(zero);
        line->netProfit = profit.value.value_or(zero);
        line->discount = discount.value.value_or(hundred);
        line->memberDiscount = memberDiscount.value.value_or(hundred);
        line->productMemberPrice = memberPrice.value.value_or(zero);
        line->productIsMemberDiscount = foundation::boolValue(object.value(QStringLiteral("isCustomerDiscount")));
        line->isPoint = foundation::boolValue(object.value(QStringLiteral("isCustomerPoint")));
        if (line->promotionRuleUid != 0) {
            if (const auto comboGroup = VQPromotionComboGroupDao::findByRuleUid(line->promotionRuleUid))
                line->comboGroupUid = comboGroup->uid;
        }
        for (const QJsonValue attribute : object.value(QStringLiteral("orderItemAttributes")).toArray()) {
            const QJsonObject fields = attribute.toObject();
            line->existingRemark.append(QJsonObject{
                {QStringLiteral("group"), fields.value(QStringLiteral("attributeGroup"))},
                {QStringLiteral("name"), fields.value(QStringLiteral("attributeName"))},
                {QStringLiteral("price"), fields.value(QStringLiteral("attributeValue"))},
                {QStringLiteral("id"), fields.value(QStringLiteral("uid"))},
            });
        }
        order->items.append(line);
    }

    updateNetworkOrderAmount(*order, &orderNotice);
}
