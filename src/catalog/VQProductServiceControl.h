#pragma once

#include <QList>
#include <QString>

#include <memory>

class VQHangOrder;
class VQItem;
class VQNItem;
class VQProduct;
class VQProductCommomAttribute;

// Timed services: in the service editions (life services, mother-and-baby,
// beauty, art training) a product whose common attribute is timed sells by
// periods of `minutesForSalePrice` minutes, at least `atLeastMinutes`. Keeps
// nothing: each operation reads the product's common attribute afresh, on
// the caller's thread. A period of 0 minutes or less makes no product timed.
class VQProductServiceControl {
public:
    // A timed product in a service edition.
    static bool hasProductIsTiming(const VQProduct& product);
    // Its common attribute when hasProductIsTiming, else nullptr.
    static std::shared_ptr<VQProductCommomAttribute> loadProductCommomAttributeWithProduct(const VQProduct& product);
    static bool hasNoStockWithProduct(const VQProduct& product);
    // Kept without stock and not sold as a pass product.
    static bool hasProductServiceWithProduct(const VQProduct& product);
    static bool hasProductServiceWithNItem(const VQNItem& item);

    // The quantity a tap adds: a timed product not yet on the order at its
    // minimum quantity, otherwise what was asked.
    static double loadProductMinConsumptionQuantity(const VQProduct& product, double addQuantity, double oldQuantity);
    // The periods started in a duration of whole minutes (at least the
    // minimum time); 1 for a product that is not timed.
    static int calculateProductQuantity(const VQProduct& product, int timeLength);
    // Sets the timed lines of each parked order to the periods started since
    // it was parked; an order with such lines is computed again and its net
    // amount stored. Orders without timed lines are left alone.
    static void calculateHangOrder(const QList<std::shared_ptr<VQHangOrder>>& hangOrders);

    // The line's quantity as text; a timed line shows its minutes ("60分钟").
    static QString loadProductQuantity(VQItem& item);
    // The minutes of a quantity of a timed product, else the quantity; no unit.
    static QString loadProductTiming(const VQProduct& product, double quantity);
    // "最低消费时长 60分钟" for a timed product, else the empty text.
    static QString loadProductMinTiming(const VQProduct& product);
    // "30分钟 = ￥50" for a timed product, else the price alone.
    static QString loadProductTimingUnitPrice(const VQProduct& product);

    VQProductServiceControl() = delete;
};
