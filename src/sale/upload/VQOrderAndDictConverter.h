#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

class VQGuiderCommission;
class VQItem;
class VQOrder;
class VQPrepaidCard;

// Builds the body of the order upload: one ticket per finished order with its
// lines, payments, fees, member figures, guiders and card costs. Reads the
// store options, the coupon-fee switch, the cashier and table rows; writes
// only the "kept, not uploadable" mark of an order that cannot be sent.
class VQOrderAndDictConverter {
public:
    struct Body {
        QJsonObject body;                          // {"account", "tickets"}
        QList<std::shared_ptr<VQOrder>> sent;      // the orders that became tickets, in order
    };

    // The body of a batch. An order without a date or without lines is left
    // out and marked `sent` 3 (it is never deleted); an order without any
    // payment is left out and stays unsent. Nothing when no order became a
    // ticket.
    static std::optional<Body> sdkDictFromOrder(const QList<std::shared_ptr<VQOrder>>& orders);
    // The ticket of one order without its lines and prepaid-card costs;
    // nothing without a date or without payments.
    static std::optional<QJsonObject> sdkTicketFromOrder(VQOrder& order);
    static QJsonObject dictFromItem(VQItem& item);
    static QJsonArray jsonsFromItem(VQItem& item) { return QJsonArray{dictFromItem(item)}; }
    static QJsonObject jsonsFromPrepaidCard(const VQPrepaidCard& card);
    static QJsonArray guiderCommissonObjectToDict(const QList<std::shared_ptr<VQGuiderCommission>>& commissions);
    static void setTicketOnTableWithOrder(const VQOrder& order, QJsonObject& ticket);
};
