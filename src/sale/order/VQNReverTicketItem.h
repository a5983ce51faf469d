#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>

// One ticket to reopen on the cloud: the cashier, time and remark are those
// of the whole reversal.
struct VQNReverTicketItem {
    std::int64_t ticketUid = 0;
    std::int64_t cashierUid = 0;
    QString reverTime; // "yyyy-MM-dd HH:mm:ss"
    QString remark;

    QVariantMap toVariantMap() const
    {
        return {{QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(ticketUid)},
                {QStringLiteral("cashierUid"), QVariant::fromValue<qint64>(cashierUid)},
                {QStringLiteral("reverTime"), reverTime},
                {QStringLiteral("remark"), remark}};
    }
};
