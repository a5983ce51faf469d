#include "support/cloud/TicketRoutes.h"

#include <QJsonArray>
#include <QJsonValue>

namespace testsupport {

namespace ticketroutes_detail {

QJsonObject success()
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
}

} // namespace ticketroutes_detail

std::shared_ptr<TicketBook> TicketBook::install(StandinCloud& cloud, const QString& userId)
{
    auto book = std::make_shared<TicketBook>();
    book->userId_ = userId;
    std::weak_ptr<TicketBook> weak = book;
    cloud.route(QStringLiteral("pos/v1/ticket/add"), [weak](const StandinCloud::Request& request) {
        const auto self = weak.lock();
        return self ? self->add(request) : StandinCloud::Answer::json(ticketroutes_detail::success());
    });
    cloud.route(QStringLiteral("pos/v1/appointment/completeAppointment"), [weak](const StandinCloud::Request& request) {
        if (const auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            self->completions_.append(request.json().value(QStringLiteral("condition")).toObject());
        }
        return StandinCloud::Answer::json(ticketroutes_detail::success());
    });
    cloud.route(QStringLiteral("auth/tickets/reverse/v2"), [weak](const StandinCloud::Request& request) {
        if (const auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            for (const QJsonValue& item : request.json().value(QStringLiteral("reverTicketItems")).toArray()) {
                const QJsonObject ticket = item.toObject();
                self->reversals_.append(QJsonObject{{QStringLiteral("ticketUid"), ticket.value(QStringLiteral("ticketUid"))},
                                                    {QStringLiteral("remark"), ticket.value(QStringLiteral("remark"))}});
            }
        }
        return StandinCloud::Answer::json(ticketroutes_detail::success());
    });
    return book;
}

StandinCloud::Answer TicketBook::add(const StandinCloud::Request& request)
{
    const QJsonArray tickets = request.json().value(QStringLiteral("tickets")).toArray();
    std::lock_guard lock(mutex_);
    for (const QJsonValue& value : tickets) {
        const QString key = userId_ + QLatin1Char('-') + value.toObject().value(QStringLiteral("sn")).toString();
        if (stored_.contains(key)) {
            return StandinCloud::Answer::json(QJsonObject{
                {QStringLiteral("status"), QStringLiteral("fail")},
                {QStringLiteral("errorCode"), 9999},
                {QStringLiteral("message"),
                 QStringLiteral("Duplicate entry '%1' for key 'idx_ticket_userId_sn'").arg(key)}});
        }
    }
    for (const QJsonValue& value : tickets) {
        const QJsonObject ticket = value.toObject();
        stored_[userId_ + QLatin1Char('-') + ticket.value(QStringLiteral("sn")).toString()] += 1;
        tickets_.append(ticket);
    }
    return StandinCloud::Answer::json(ticketroutes_detail::success());
}

QList<QJsonObject> TicketBook::tickets() const
{
    std::lock_guard lock(mutex_);
    return tickets_;
}

int TicketBook::storedCount(const QString& sn) const
{
    std::lock_guard lock(mutex_);
    return stored_.value(userId_ + QLatin1Char('-') + sn);
}

QList<QJsonObject> TicketBook::completions() const
{
    std::lock_guard lock(mutex_);
    return completions_;
}

QList<QJsonObject> TicketBook::reversals() const
{
    std::lock_guard lock(mutex_);
    return reversals_;
}

} // namespace testsupport
