// Saving a finished order: the row of `order`, its lines and its prepaid-card
// costs, and the later rewrites of its stored payment lists.

#include "sale/order/VQOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPaymentJDPosInfo.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace vqorderdaosave_detail {

// One INSERT from column values; the columns are the map's keys, which come
// from the records' own field tables, never from outside input.
bool insertRow(DBConnection& db, const char* table, const QVariantMap& values)
{
    QString columns;
    QString marks;
    QVariantList args;
    args.reserve(values.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!columns.isEmpty()) {
            columns += QLatin1Char(',');
            marks += QLatin1Char(',');
        }
        columns += QLatin1Char('`') + it.key() + QLatin1Char('`');
        marks += QLatin1Char('?');
        args.append(it.value());
    }
    return db.executeUpdate(
        QStringLiteral("insert into `%1` (%2) values (%3)").arg(QLatin1String(table), columns, marks), args);
}

QVariant zeroWhenAbsent(const QVariant& value)
{
    return value.isNull() ? QVariant(QStringLiteral("0")) : value;
}

QVariant emptyWhenAbsent(const QVariant& value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : value;
}

template <class R>
QString listText(const std::optional<QList<std::shared_ptr<R>>>& records)
{
    QJsonArray array;
    if (records) {
        for (const auto& record : *records) {
            if (record)
                array.append(record->toJsonData());
        }
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QVariantMap orderValues(const VQOrder& order)
{
    QVariantMap values = order.rowValues();
    values.remove(QStringLiteral("handover")); // a new order is never handed over yet
    values.insert(QStringLiteral("datetime"), emptyWhenAbsent(values.value(QStringLiteral("datetime"))));
    if (!order.orderDatetime.isValid())
        values.insert(QStringLiteral("orderDatetime"), order.datetime.isValid()
                                                           ? values.value(QStringLiteral("datetime"))
                                                           : QVariant());
    values.insert(QStringLiteral("ticketpayments"), listText(order.ticketpayments));
    values.insert(QStringLiteral("ticketpaymentsJDPos"), listText(order.ticketpaymentsJDPos));
    values.insert(QStringLiteral("shoppingCardCosts"), listText(order.shoppingCardCosts));
    values.insert(QStringLiteral("appointmentTicketUId"),
                  leadingInteger(order.appointmentTicketUId) >= 1 ? order.appointmentTicketUId : QString(QLatin1String("")));
    values.insert(QStringLiteral("userTicketTagUidList"),
                  emptyWhenAbsent(values.value(QStringLiteral("userTicketTagUidList"))));
    values.insert(QStringLiteral("is_netorder_pay_on_line"), order.isNetOrderPayOnline ? 1 : 0);
    return values;
}

QVariantMap itemValues(const VQItem& item, std::int64_t orderUid)
{
    QVariantMap values = item.rowValues();
    // Parked-order columns: a finished line keeps their defaults.
    values.remove(QStringLiteral("group_batch_uid"));
    values.remove(QStringLiteral("serving_flag"));
    values.remove(QStringLiteral("package"));
    values.insert(QStringLiteral("order_uid"), QString::number(orderUid));
    for (const char* column : {"e_shop_sell_price", "pointExchangeOneProduct", "taxFeeRate", "taxFee"})
        values.insert(QLatin1String(column), zeroWhenAbsent(values.value(QLatin1String(column))));
    for (const char* column : {"remark", "customerPassProductCost", "guiderUids"})
        values.insert(QLatin1String(column), emptyWhenAbsent(values.value(QLatin1String(column))));
    if (item.discountTypes.isEmpty())
        values.insert(QStringLiteral("discount_types"), QString(QLatin1String("")));
    return values;
}

void reportFailure(DBConnection& db, QString* error)
{
    if (error)
        *error = db.lastErrorMessage();
}

} // namespace vqorderdaosave_detail

void VQOrderDao::checkItemUid(VQItem& item, DBConnection& db)
{
    while (!findItemsForItemUid(item.uid, db).isEmpty())
        item.uid = VQNRandomDigitManager::simpleRandomDigit();
}

bool VQOrderDao::saveOrder(VQOrder& order, DBConnection& db, QString* error)
{
    using namespace vqorderdaosave_detail;
    if (!insertRow(db, "order", orderValues(order))) {
        reportFailure(db, error);
        return false;
    }
    order.rid = db.lastInsertRowId();
    for (const auto& item : order.items) {
        if (!item)
            continue;
        checkItemUid(*item, db);
        if (!insertRow(db, "item", itemValues(*item, order.uid))) {
            reportFailure(db, error);
            return false;
        }
    }
    for (const auto& card : order.prepaidCardCostList) {
        if (!card)
            continue;
        QVariantMap values = card->rowValues();
        values.insert(QStringLiteral("order_uid"), QString::number(order.uid));
        if (!insertRow(db, "prepaidcardcost", values)) {
            reportFailure(db, error);
            return false;
        }
    }
    return true;
}

bool VQOrderDao::updateTicketpayments(const VQOrder& order, DBConnection& db)
{
    using vqorderdaosave_detail::listText;
    return db.executeUpdate(
        QStringLiteral("update 'order' set `ticketpayments`=?, `ticketpaymentsJDPos`=? where `uid`=?"),
        listText(order.ticketpayments), listText(order.ticketpaymentsJDPos), QString::number(order.uid));
}

bool VQOrderDao::updateTicketPaymentsJDPos(const QString& text, std::int64_t orderUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("update 'order' set `ticketPaymentsJDPos`=? where `uid`=?"), text,
                            QString::number(orderUid));
}
