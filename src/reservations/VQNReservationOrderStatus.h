#pragma once

#include <QString>

#include <cstdint>

// A reservation taken to the till on this device: the order it was cashiered
// into and whether the cloud has completed it.
struct VQNReservationOrderStatus {
    QString reservationUid;
    std::int64_t appointmentTicketUID = 0;
    std::int64_t updateComplete = 0;
    std::int64_t toShop = 0;
    std::int64_t isHangOrder = 0;
    QString prepayAount;
};
