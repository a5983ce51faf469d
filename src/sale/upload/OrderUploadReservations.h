#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// What the upload needs of the reservations kept at the till: the status rows
// of reservations a sale completed that the cloud has not been told about,
// and their removal once it has. The reservation subsystem installs its
// store at start; without one there is nothing to report.
class OrderUploadReservations {
public:
    struct PendingRow {
        QString reservationUid;
        std::int64_t appointmentTicketUID = 0;
    };

    virtual ~OrderUploadReservations() = default;
    // The rows not yet reported (`updateComplete` 0) of one link number, in table order.
    virtual QList<PendingRow> pendingRows(std::int64_t appointmentTicketUID) = 0;
    virtual void deleteWithReservationUid(const QString& reservationUid) = 0;

    static void install(std::shared_ptr<OrderUploadReservations> store);
    static std::shared_ptr<OrderUploadReservations> current();
};
