#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class DBConnection;

// The handover records kept on the device, `VQNHandoverLocalHistory`.
class VQNHandoverLocalHistoryDao {
public:
    // What the resend of a handover stored as not sent needs of its record.
    struct UnsentHandover {
        QString cashierUid;
        QDateTime cashierLoginDateTime;
        QDateTime cashierLogoutDateTime;
        QString revolvingAmount; // null when the record has none
    };

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // The records whose `_sent` is 0, newest login time first; empty when the
    // read failed.
    static QList<UnsentHandover> findAllUnsent();
    // Sets `_sent` to 1 on the stored row of that cashier and login time;
    // whether the statement ran.
    [[nodiscard]] static bool markSentByCashierUid(const QString& cashierUid, const QDateTime& cashierLoginDateTime,
                                                   DBConnection& db);

    VQNHandoverLocalHistoryDao() = delete;
};
