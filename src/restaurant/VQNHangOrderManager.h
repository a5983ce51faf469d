#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class VQHangOrder;
class VQNRepastShoppingCartViewModel;

// The cart side of parked orders, as far as the dining cart uses it so far:
// the fetched and append state, taking a fetched list into the sale,
// switching to append, and deleting the fetched orders once the sale is done
// (on the host in one transaction). Parking, the fetch from the host and the
// park screens come with the parked-order screens: until then those
// operations are only written to `journal`, by name and arguments.
class VQNHangOrderManager {
public:
    using HangOrders = QList<std::shared_ptr<VQHangOrder>>;

    // The dining cart that owns this manager (held weakly).
    QPointer<VQNRepastShoppingCartViewModel> shoppingCartViewModel;
    bool addOrderStatus = false;
    bool fetchFromHangOrderStatus = false;
    std::shared_ptr<VQHangOrder> addHangOrder;
    std::optional<HangOrders> hangOrderList;
    QString hangTabletNO;
    // The operations that wait for the parked-order screens, as they were asked.
    QStringList journal;

    // On a host: the table-number fetch screen when the edition is of the
    // dining display type and areas exist, else the plate-number one.
    void fetchOrder();
    void hangOrAppendOrderWithGuiderUid(std::int64_t guiderUid, const QString& remark, std::int32_t peoples);
    void hangOrderWithMark(const QString& markNO, std::int64_t guiderUid, const QString& remarks);
    // Empties the sale, raises the fetched state and keeps the list.
    void fetchOrderToSale(const HangOrders& hangOrders);
    void addToHangOrder(const std::shared_ptr<VQHangOrder>& hangOrder);
    // Deletes the parked orders fetched into this sale (on the host).
    void clearHangOrderDataForSale();
};
