#pragma once

#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQCashier;
class VQItem;
class VQOrder;
class VQProduct;
class VQProductAttribute;

// Order-level helpers of a sale: a fresh order uid, the serial number and
// date of a paid order, the attribute surcharges of lines, the stock check
// before a product goes into the cart, and the totals of receipts. Stateless;
// any thread. Quantities enter money through their six-decimal text.
class VQNOrderAssist {
public:
    // Draws a new uid for the order and stamps it on every line as `orderUid`.
    static std::int64_t resetOrderUid(VQOrder& order);
    // Lines priced by a promotion or a combo go back to the full price (100)
    // before the order is parked; the cashier's own discounts stay.
    static void resetItemsDiscountForHangOrder(VQOrder& order);

    // The chosen attributes' surcharges ("price" texts) times the quantity,
    // unrounded. A price that is no number makes the sum no number.
    static platform::Decimal computeRemarksPrice(const VQItem& item);
    static platform::Decimal computeRemarksPriceWithExistingRemark(const QList<QJsonObject>& existingRemark,
                                                                  double quantity);
    static platform::Decimal computeRemarksPriceWithProductAttributes(
        const QList<std::shared_ptr<VQProductAttribute>>& attributes, double quantity);
    // Any attribute record with an `attributeValue` text (reserved products' too).
    template <class Record>
    static platform::Decimal computeRemarksPriceWithAttributeRecords(const QList<std::shared_ptr<Record>>& records,
                                                                     double quantity)
    {
        QList<QString> values;
        for (const auto& record : records)
            if (record)
                values.append(record->attributeValue);
        return surchargeOf(values, quantity);
    }

    // The order's cashier, loaded by `cashierUid` and kept on the order when
    // missing; nullptr when there is no such cashier.
    static std::shared_ptr<VQCashier> getOrderCashier(VQOrder& order);
    // How much of the product the order's lines hold; 0 without an order.
    static double getOrderProductQuantity(std::int64_t productUid, const VQOrder* order);

    // "yyyyMMddHHmmssSSS" of the date plus a random 100 to 909 ms.
    static QString serialDatetime(const QDateTime& date);
    // Stamps a paid order: `datetime` now, `orderDatetime` the same unless the
    // order has both a table-card and a desk number, and `sn` the serial date
    // followed by the four-digit suffix of the current (or given) daily number.
    static void createOrderDatetimeAndSN(VQOrder& order);
    static void createOrderDatetimeAndSN(VQOrder& order, int orderNumber);

    // Whether `quantity` more of the product may go into the order that
    // already holds `orderProductQuantity` of it. Shows nothing.
    static bool canBuy(const VQProduct& product, bool isSaleMode, double quantity, double orderProductQuantity,
                       const VQOrder* order);

    // The sum of the payments' amounts (the first reads each through its text).
    static platform::Decimal dueAmountWithOrder(const VQOrder& order);
    static platform::Decimal realAmountWithOrder(const VQOrder& order);
    // List total (catalogue or web-shop prices plus surcharges), saving (list
    // total less the paid net amount rounded down, less points paid) and
    // quantity, for receipts and the order detail.
    static void getTotalAmount(platform::Decimal& totalAmount, platform::Decimal& saveAmount, double& quantity,
                               const VQOrder& order);

    VQNOrderAssist() = delete;

private:
    static platform::Decimal surchargeOf(const QList<QString>& prices, double quantity);
};
