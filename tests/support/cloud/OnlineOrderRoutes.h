#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <mutex>

namespace testsupport {

// The cloud's online orders, write-off orders and reservations, kept in
// memory behind a stand-in's routes, so that a state change, a write-off or
// a reservation is remembered by the next request.
//
// Online orders move 1 received, 2 accepted, 3 shipped, 4 completed, -1
// cancelled; an unknown order number fails with code 3001. Group-buy and
// bargain orders are looked up by uid; a write-off marks them written off
// (50 and 3). Reservations get the uids "R1", "R2", ... in order.
class OnlineOrderBook {
public:
    // Installs the routes on the stand-in; the book must outlive its requests
    // (the test keeps the shared pointer).
    static std::shared_ptr<OnlineOrderBook> install(StandinCloud& cloud);

    void addOrder(const QJsonObject& order); // needs "orderNo"; "state" 0 when absent
    std::int32_t stateOf(const QString& orderNo) const;
    void setNextQueryStartTime(const QString& text);
    void setHistory(const QJsonArray& orders);

    void addGroupOrder(const QJsonObject& order);   // by "uid"
    void addBargainOrder(const QJsonObject& order); // by "uid"
    std::int32_t groupStatus(const QString& uid) const;

    QList<QJsonObject> reservations() const;

private:
    StandinCloud::Answer stateChange(const StandinCloud::Request& request, std::int32_t state);
    StandinCloud::Answer poll(const StandinCloud::Request& request);
    StandinCloud::Answer loadWriteOff(const StandinCloud::Request& request, bool bargain);
    StandinCloud::Answer writeOff(const StandinCloud::Request& request, bool bargain);
    StandinCloud::Answer reservationCall(const StandinCloud::Request& request, const QString& operation);

    mutable std::mutex mutex_;
    QMap<QString, QJsonObject> orders_;
    QString nextQueryStartTime_ = QStringLiteral("2026-12-17 08:00:00");
    QJsonArray history_;
    QMap<QString, QJsonObject> groupOrders_;
    QMap<QString, QJsonObject> bargainOrders_;
    QList<QJsonObject> reservations_;
    int reservationUids_ = 0;
};

// The partner chain's order service on its own stand-in (made with
// Options::partner): the poll answers the orders given, each as the envelope
// entry {"json": <announcement text>, "ticketCompleted"}; the detail of an
// order number answers {"data": {"order_no", "goods": ...}} unless that
// number is set to fail.
class PartnerOrderService {
public:
    static std::shared_ptr<PartnerOrderService> install(StandinCloud& partner);

    // Announcements ("order_no", "timestamp", ...) in the order answered.
    void setOrders(const QList<QJsonObject>& announcements, const QString& maxTime);
    void failDetailOf(const QString& orderNo);
    // The order numbers whose detail was asked, in order.
    QStringList detailRequests() const;

private:
    mutable std::mutex mutex_;
    QList<QJsonObject> announcements_;
    QString maxTime_;
    QStringList failing_;
    QStringList asked_;
};

} // namespace testsupport
