#include "catalog/VQProductServiceControl.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductCommomAttribute.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductLoader.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "passes/VQPassProductPromotion.h"
#include "platform/dispatch/Clock.h"
#include "restaurant/VQHangOrder.h"
#include "restaurant/VQHangOrderDao.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/order/VQOrder.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

using Attribute = std::shared_ptr<VQProductCommomAttribute>;

bool isServiceEdition()
{
    return VQNTradeVersionControl::isLifeServicesOrBeautyVersionOrMaternalChildVersion();
}

// The product's attribute when it is timed, whatever the edition. A period of
// no minutes cannot be divided by: such a product is sold as any other.
Attribute timedAttribute(const VQProduct& product)
{
    Attribute attribute = VQProductCommomAttributeDao::findByProductUid(product.uid);
    if (!attribute || attribute->isTiming == 0 || attribute->minutesForSalePrice <= 0)
        return nullptr;
    return attribute;
}

// The periods that `minutes` start.
int periodsStarted(int minutes, int period)
{
    return minutes / period + (minutes % period > 0 ? 1 : 0);
}

int minimumQuantity(const VQProductCommomAttribute& attribute)
{
    if (attribute.atLeastMinutes > attribute.minutesForSalePrice)
        return periodsStarted(attribute.atLeastMinutes, attribute.minutesForSalePrice);
    return 1;
}

QString numberText(double value)
{
    return VQDecimalPlaceControl::stringFromDouble(value, 2);
}

QString minutesWord()
{
    return VQInternationalControl::localizedText(QStringLiteral("分钟"));
}

} // namespace

bool VQProductServiceControl::hasProductIsTiming(const VQProduct& product)
{
    return isServiceEdition() && timedAttribute(product) != nullptr;
}

std::shared_ptr<VQProductCommomAttribute> VQProductServiceControl::loadProductCommomAttributeWithProduct(
    const VQProduct& product)
{
    return isServiceEdition() ? timedAttribute(product) : nullptr;
}

bool VQProductServiceControl::hasNoStockWithProduct(const VQProduct& product)
{
    return product.noStock == 1;
}

bool VQProductServiceControl::hasProductServiceWithProduct(const VQProduct& product)
{
    if (!hasNoStockWithProduct(product))
        return false;
    for (const auto& promotion : VQProductLoader::passProductPromotions()) {
        if (promotion && promotion->productUid == product.uid)
            return false;
    }
    return true;
}

bool VQProductServiceControl::hasProductServiceWithNItem(const VQNItem& item)
{
    return item.product && hasProductServiceWithProduct(*item.product);
}

double VQProductServiceControl::loadProductMinConsumptionQuantity(
    const VQProduct& product, double addQuantity, double oldQuantity)
{
    double bound = 1;
    if (const Attribute attribute = loadProductCommomAttributeWithProduct(product);
        attribute && attribute->atLeastMinutes > attribute->minutesForSalePrice)
        bound = std::max(addQuantity, static_cast<double>(minimumQuantity(*attribute)));
    return oldQuantity < bound ? bound : addQuantity;
}

int VQProductServiceControl::calculateProductQuantity(const VQProduct& product, int timeLength)
{
    const Attribute attribute = timedAttribute(product);
    if (!attribute)
        return 1;
    const int minutes = std::max(timeLength, attribute->atLeastMinutes);
    return periodsStarted(minutes, attribute->minutesForSalePrice);
}

void VQProductServiceControl::calculateHangOrder(const QList<std::shared_ptr<VQHangOrder>>& hangOrders)
{
    const QDateTime now = platform::Clock::now();
    for (const auto& hangOrder : hangOrders) {
        if (!hangOrder)
            continue;
        // Parked less than a minute ago counts as one minute.
        const double seconds = static_cast<double>(hangOrder->datetime.secsTo(now));
        const int minutes = static_cast<int>(std::floor(seconds / 60 + 1));
        bool timed = false;
        for (const auto& item : hangOrder->items) {
            const std::shared_ptr<VQProduct> product = item ? item->product() : nullptr;
            if (!product || !hasProductIsTiming(*product))
                continue;
            item->quantity = calculateProductQuantity(*product, minutes);
            timed = true;
        }
        if (!timed)
            continue;
        const std::shared_ptr<VQOrder> order = VQNHangOrderControl::computeHangOrder(*hangOrder);
        if (!order)
            continue;
        hangOrder->netAmount = order->netAmount;
        VQDatabase::inDatabase([&](DBConnection& db) {
            (void)VQHangOrderDao::updateNetAmountWithMarkNO(hangOrder->markNO, hangOrder->netAmount, db);
        });
    }
}

QString VQProductServiceControl::loadProductQuantity(VQItem& item)
{
    const std::shared_ptr<VQProduct> product = item.product();
    if (product) {
        if (const Attribute attribute = loadProductCommomAttributeWithProduct(*product))
            return numberText(attribute->minutesForSalePrice * item.quantity) + minutesWord();
    }
    return numberText(item.quantity);
}

QString VQProductServiceControl::loadProductTiming(const VQProduct& product, double quantity)
{
    if (const Attribute attribute = timedAttribute(product))
        return numberText(quantity * attribute->minutesForSalePrice);
    return numberText(quantity);
}

QString VQProductServiceControl::loadProductMinTiming(const VQProduct& product)
{
    const Attribute attribute = timedAttribute(product);
    if (!attribute)
        return QStringLiteral("");
    return VQInternationalControl::localizedText(QStringLiteral("最低消费时长 %d分钟"))
        .replace(QStringLiteral("%d"), QString::number(attribute->atLeastMinutes));
}

QString VQProductServiceControl::loadProductTimingUnitPrice(const VQProduct& product)
{
    const QString price = foundation::decimalStringValue(product.sellingPrice);
    const Attribute attribute = loadProductCommomAttributeWithProduct(product);
    if (!attribute)
        return price;
    return QString::number(attribute->minutesForSalePrice) + minutesWord() + QStringLiteral(" = ")
        + VQCurrentLocaleControl::getMoneySign() + price;
}
