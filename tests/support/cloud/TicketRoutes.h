#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// The cloud's tickets, reservation completions and reversals, kept in memory
// behind a stand-in's routes:
// - "pos/v1/ticket/add" stores every ticket of a batch under "<userId>-<sn>";
//   a batch holding a serial number already stored is refused as a whole with
//   the cloud's duplicate message ("... '<userId>-<sn>' for key
//   'idx_ticket_userId_sn'") and stores nothing;
// - "pos/v1/appointment/completeAppointment" records each `condition`;
// - "auth/tickets/reverse/v2" records each reversed ticket with its remark.
// Error codes, server errors and lost answers come from the stand-in's faults.
class TicketBook {
public:
    static std::shared_ptr<TicketBook> install(StandinCloud& cloud, const QString& userId);

    // Tickets stored, in the order they came; how often each serial came in
    // an accepted batch (more than once would be a doubled sale).
    QList<QJsonObject> tickets() const;
    int storedCount(const QString& sn) const;
    QList<QJsonObject> completions() const;
    // {"ticketUid", "remark"} per reversed ticket.
    QList<QJsonObject> reversals() const;

private:
    StandinCloud::Answer add(const StandinCloud::Request& request);

    mutable std::mutex mutex_;
    QString userId_;
    QMap<QString, int> stored_;
    QList<QJsonObject> tickets_;
    QList<QJsonObject> completions_;
    QList<QJsonObject> reversals_;
};

} // namespace testsupport
