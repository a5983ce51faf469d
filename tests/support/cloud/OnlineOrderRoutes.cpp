#include "support/cloud/OnlineOrderRoutes.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace testsupport {

namespace onlineorderroutes_detail {

using Answer = StandinCloud::Answer;

QJsonObject success()
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
}

Answer fail(int code, const QString& message)
{
    return Answer::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")},
                                    {QStringLiteral("errorCode"), code},
                                    {QStringLiteral("message"), message}});
}

QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString::number(value.toInteger());
}

} // namespace onlineorderroutes_detail

namespace routes = onlineorderroutes_detail;

std::shared_ptr<OnlineOrderBook> OnlineOrderBook::install(StandinCloud& cloud)
{
    auto book = std::make_shared<OnlineOrderBook>();
    std::weak_ptr<OnlineOrderBook> weak = book;
    auto on = [&cloud, weak](const char* path, auto handler) {
        cloud.route(QString::fromLatin1(path), [weak, handler](const StandinCloud::Request& request) {
            const auto self = weak.lock();
            return self ? handler(*self, request) : routes::fail(500, QStringLiteral("gone"));
        });
    };
    const std::pair<const char*, std::int32_t> states[] = {{"pos/v1_02/order/NewOrderReceived", 1},
                                                           {"pos/v1_02/order/neworderconfirm", 2},
                                                           {"pos/v1_02/order/ship", 3},
                                                           {"pos/v1_02/order/complete", 4},
                                                           {"pos/v1_02/order/cancel", -1}};
    for (const auto& [path, state] : states) {
        const std::int32_t next = state;
        on(path, [next](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.stateChange(r, next); });
    }
    on("pos/v1/productOrder/queryUnCompleteOrdersIncludeCancelOrder",
       [](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.poll(r); });
    on("pushNotification/v1/Notify/QueryHistoryOrder", [](OnlineOrderBook& self, const StandinCloud::Request&) {
        std::lock_guard lock(self.mutex_);
        QJsonObject answer = routes::success();
        answer.insert(QStringLiteral("result"), self.history_);
        return StandinCloud::Answer::json(answer);
    });
    on("pos/v1/message/mealnotice", [](OnlineOrderBook&, const StandinCloud::Request&) {
        return StandinCloud::Answer::json(routes::success());
    });
    on("pos/v1/logisticsOrder/addByProductOrder", [](OnlineOrderBook&, const StandinCloud::Request& r) {
        QJsonObject answer = routes::success();
        answer.insert(QStringLiteral("data"),
                      QJsonObject{{QStringLiteral("uid"), r.json().value(QStringLiteral("logisticsOrderUid"))},
                                  {QStringLiteral("logisticsPlatform"), QStringLiteral("ShunFeng")},
                                  {QStringLiteral("daySeq"), QStringLiteral("7")}});
        return StandinCloud::Answer::json(answer);
    });
    for (const char* path : {"pos/v1/logisticsOrder/cancelLogisticsOrder", "pos/v1/logisticsOrder/queryCancelReasons",
                             "pos/v1/logisticsOrder/queryOrderDetail", "pos/v1/logisticsOrder/queryPlatformConstants"}) {
        on(path, [](OnlineOrderBook&, const StandinCloud::Request& r) {
            QJsonObject answer = routes::success();
            answer.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("asked"), r.json()}});
            return StandinCloud::Answer::json(answer);
        });
    }
    on("grouppurchase/v1/groupPurchase/queryGroupPurchaseOrderDetail",
       [](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.loadWriteOff(r, false); });
    on("pos/v1/bargain/queryBargainOrderDetail",
       [](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.loadWriteOff(r, true); });
    on("grouppurchase/v1/groupPurchase/verification",
       [](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.writeOff(r, false); });
    on("pos/v1/bargain/verification",
       [](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.writeOff(r, true); });
    for (const char* operation :
         {"addappomient", "updateAppointment", "delAppointment", "completeAppointment", "countByDate", "queryappointment"}) {
        const QString name = QString::fromLatin1(operation);
        const QByteArray path = QByteArray("pos/v1/appointment/") + QByteArray(operation);
        on(path.constData(),
           [name](OnlineOrderBook& self, const StandinCloud::Request& r) { return self.reservationCall(r, name); });
    }
    return book;
}

void OnlineOrderBook::addOrder(const QJsonObject& order)
{
    std::lock_guard lock(mutex_);
    orders_.insert(order.value(QStringLiteral("orderNo")).toString(), order);
}

std::int32_t OnlineOrderBook::stateOf(const QString& orderNo) const
{
    std::lock_guard lock(mutex_);
    return orders_.value(orderNo).value(QStringLiteral("state")).toInt();
}

void OnlineOrderBook::setNextQueryStartTime(const QString& text)
{
    std::lock_guard lock(mutex_);
    nextQueryStartTime_ = text;
}

void OnlineOrderBook::setHistory(const QJsonArray& orders)
{
    std::lock_guard lock(mutex_);
    history_ = orders;
}

void OnlineOrderBook::addGroupOrder(const QJsonObject& order)
{
    std::lock_guard lock(mutex_);
    groupOrders_.insert(routes::text(order.value(QStringLiteral("uid"))), order);
}

void OnlineOrderBook::addBargainOrder(const QJsonObject& order)
{
    std::lock_guard lock(mutex_);
    bargainOrders_.insert(routes::text(order.value(QStringLiteral("uid"))), order);
}

std::int32_t OnlineOrderBook::groupStatus(const QString& uid) const
{
    std::lock_guard lock(mutex_);
    const QJsonObject order = groupOrders_.contains(uid) ? groupOrders_.value(uid) : bargainOrders_.value(uid);
    return order.value(QStringLiteral("status")).toInt();
}

QList<QJsonObject> OnlineOrderBook::reservations() const
{
    std::lock_guard lock(mutex_);
    return reservations_;
}

StandinCloud::Answer OnlineOrderBook::stateChange(const StandinCloud::Request& request, std::int32_t state)
{
    std::lock_guard lock(mutex_);
    const QString orderNo = request.json().value(QStringLiteral("orderNo")).toString();
    if (!orders_.contains(orderNo))
        return routes::fail(3001, QStringLiteral("订单不存在"));
    QJsonObject& order = orders_[orderNo];
    order.insert(QStringLiteral("state"), state);
    QJsonObject answer = routes::success();
    answer.insert(QStringLiteral("result"), QJsonObject{{QStringLiteral("state"), state},
                                                        {QStringLiteral("orderNo"), orderNo},
                                                        {QStringLiteral("isDirty"), false}});
    return StandinCloud::Answer::json(answer);
}

StandinCloud::Answer OnlineOrderBook::poll(const StandinCloud::Request&)
{
    std::lock_guard lock(mutex_);
    QJsonArray unfinished;
    for (const QJsonObject& order : orders_) {
        if (order.value(QStringLiteral("state")).toInt() != 4)
            unfinished.append(order);
    }
    QJsonObject answer = routes::success();
    answer.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("nextQueryStartTime"), nextQueryStartTime_},
                                                      {QStringLiteral("orders"), unfinished}});
    return StandinCloud::Answer::json(answer);
}

StandinCloud::Answer OnlineOrderBook::loadWriteOff(const StandinCloud::Request& request, bool bargain)
{
    std::lock_guard lock(mutex_);
    const QJsonObject body = request.json();
    const QString uid = body.value(bargain ? QStringLiteral("bargainOrderUid") : QStringLiteral("groupPurchaseOrderUid"))
                            .toString();
    const QMap<QString, QJsonObject>& book = bargain ? bargainOrders_ : groupOrders_;
    QJsonObject answer = routes::success();
    if (book.contains(uid))
        answer.insert(QStringLiteral("data"), book.value(uid));
    return StandinCloud::Answer::json(answer);
}

StandinCloud::Answer OnlineOrderBook::writeOff(const StandinCloud::Request& request, bool bargain)
{
    std::lock_guard lock(mutex_);
    const QJsonObject body = request.json();
    const QString uid =
        body.value(bargain ? QStringLiteral("bargainOrderUid") : QStringLiteral("purchaseOrderUid")).toString();
    QMap<QString, QJsonObject>& book = bargain ? bargainOrders_ : groupOrders_;
    if (!book.contains(uid))
        return routes::fail(3002, QStringLiteral("单据不存在"));
    book[uid].insert(QStringLiteral("status"), bargain ? 3 : 50);
    return StandinCloud::Answer::json(routes::success());
}

StandinCloud::Answer OnlineOrderBook::reservationCall(const StandinCloud::Request& request, const QString& operation)
{
    std::lock_guard lock(mutex_);
    const QJsonObject body = request.json();
    const QJsonObject condition = body.value(QStringLiteral("condition")).toObject();
    const QString uid = condition.value(QStringLiteral("uid")).toString();
    auto find = [&](const QString& wanted) {
        for (qsizetype i = 0; i < reservations_.size(); ++i) {
            if (reservations_.at(i).value(QStringLiteral("uid")).toString() == wanted)
                return i;
        }
        return qsizetype(-1);
    };
    QJsonObject answer = routes::success();
    if (operation == QLatin1String("addappomient")) {
        QJsonObject appointment = body.value(QStringLiteral("appointment")).toObject();
        appointment.insert(QStringLiteral("uid"), QStringLiteral("R%1").arg(++reservationUids_));
        reservations_.append(appointment);
    } else if (operation == QLatin1String("updateAppointment")) {
        const QJsonObject appointment = body.value(QStringLiteral("appointment")).toObject();
        const qsizetype at = find(appointment.value(QStringLiteral("uid")).toString());
        if (at < 0)
            return routes::fail(3003, QStringLiteral("预约不存在"));
        reservations_[at] = appointment;
    } else if (operation == QLatin1String("delAppointment")) {
        const qsizetype at = find(uid);
        if (at < 0)
            return routes::fail(3003, QStringLiteral("预约不存在"));
        reservations_.removeAt(at);
    } else if (operation == QLatin1String("completeAppointment")) {
        const qsizetype at = find(uid);
        if (at < 0)
            return routes::fail(3003, QStringLiteral("预约不存在"));
        reservations_[at].insert(QStringLiteral("ticketUid"), condition.value(QStringLiteral("ticketUid")));
        reservations_[at].insert(QStringLiteral("status"), 2);
    } else if (operation == QLatin1String("countByDate")) {
        QMap<QString, int> perDay;
        for (const QJsonObject& r : reservations_)
            ++perDay[r.value(QStringLiteral("beginDateTime")).toString().left(10)];
        QJsonArray counts;
        for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
            counts.append(QJsonObject{{QStringLiteral("date"), it.key()}, {QStringLiteral("count"), it.value()}});
        answer.insert(QStringLiteral("data"), counts);
    } else if (operation == QLatin1String("queryappointment")) {
        QJsonArray found;
        for (const QJsonObject& r : reservations_) {
            if (uid.isEmpty() || r.value(QStringLiteral("uid")).toString() == uid)
                found.append(r);
        }
        answer.insert(QStringLiteral("data"), found);
    }
    return StandinCloud::Answer::json(answer);
}

std::shared_ptr<PartnerOrderService> PartnerOrderService::install(StandinCloud& partner)
{
    auto service = std::make_shared<PartnerOrderService>();
    std::weak_ptr<PartnerOrderService> weak = service;
    partner.route(QStringLiteral("zqv/order/pollingOrders"), [weak](const StandinCloud::Request&) {
        const auto self = weak.lock();
        if (!self)
            return routes::fail(500, QStringLiteral("gone"));
        std::lock_guard lock(self->mutex_);
        QJsonArray entries;
        for (const QJsonObject& announcement : self->announcements_) {
            entries.append(QJsonObject{
                {QStringLiteral("json"), QString::fromUtf8(QJsonDocument(announcement).toJson(QJsonDocument::Compact))},
                {QStringLiteral("ticketCompleted"), false}});
        }
        QJsonObject answer = routes::success();
        answer.insert(QStringLiteral("result"),
                      QJsonObject{{QStringLiteral("maxTime"), self->maxTime_}, {QStringLiteral("orders"), entries}});
        return StandinCloud::Answer::json(answer);
    });
    partner.route(QStringLiteral("zqv/order/orderInfo"), [weak](const StandinCloud::Request& request) {
        const auto self = weak.lock();
        if (!self)
            return routes::fail(500, QStringLiteral("gone"));
        std::lock_guard lock(self->mutex_);
        const QString orderNo = request.json().value(QStringLiteral("order_no")).toString();
        self->asked_.append(orderNo);
        if (self->failing_.contains(orderNo))
            return routes::fail(5001, QStringLiteral("订单信息获取失败"));
        QJsonObject answer = routes::success();
        answer.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("order_no"), orderNo},
                                                          {QStringLiteral("goods"), QString(QStringLiteral("goods of ") + orderNo)}});
        return StandinCloud::Answer::json(answer);
    });
    return service;
}

void PartnerOrderService::setOrders(const QList<QJsonObject>& announcements, const QString& maxTime)
{
    std::lock_guard lock(mutex_);
    announcements_ = announcements;
    maxTime_ = maxTime;
}

void PartnerOrderService::failDetailOf(const QString& orderNo)
{
    std::lock_guard lock(mutex_);
    failing_.append(orderNo);
}

QStringList PartnerOrderService::detailRequests() const
{
    std::lock_guard lock(mutex_);
    return asked_;
}

} // namespace testsupport
