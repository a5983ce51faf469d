#pragma once

#include "reservations/VQNReservationOrderStatus.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;

// The state of reservations taken to the till, `VQNReservationOrderStatus`.
class VQNReservationOrderStatusDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);
    // Every row, in table order.
    static QList<std::shared_ptr<VQNReservationOrderStatus>> findAllWithDB(DBConnection& db);
    // Deletes the rows of that reservation; whether the statement ran.
    static bool deleteWithReservationUid(const QString& reservationUid, DBConnection& db);
    // Updates the row of the same reservation, or inserts one; whether it was written.
    static bool saveData(const VQNReservationOrderStatus& row, DBConnection& db);

    VQNReservationOrderStatusDao() = delete;
};
