#pragma once

#include "partners/VQThirdCardCouponDetalRequest.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

// The partner's card and voucher payment chosen on the pay screen: the least
// the pay screen reads of it (the partner subsystem completes it).
class VQThirdCardCouponRequest {
public:
    bool isPay = false;
    bool isAutomaticPay = false;
    QString rsOrderNo;
    // Yuan.
    platform::Decimal amount;
    // The card numbers the customer's pay code named; empty when the cards
    // were picked in the screen's card list.
    QStringList requestCardList;
    // The cards and vouchers paid with: number and amount in fen (a text).
    using Card = VQThirdCardCouponDetalRequest;
    QList<Card> getRequestCardList;
};
