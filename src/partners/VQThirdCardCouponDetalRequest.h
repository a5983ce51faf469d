#pragma once

#include <QString>

// One card consumption on the partner card web service: the card number and
// the amount in fen, and what the service answered for it.
struct VQThirdCardCouponDetalRequest {
    QString ctno;
    QString cmoney;
    // The request order number it was consumed under (the order's serial number).
    QString ticketsn;
    // The service's own order id of the consumption; needed to reverse it.
    QString returnOrderid;
    QString cardType;
    // The card's balance after the consumption (fen).
    QString allbalance;
};
