#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>

#include <memory>

class VQTicketPayment;

// The payment state of a sale just paid, as the pay screen hands it to the
// pay completion: what was paid, the change, the payment lines and the
// coupons the sale issued. The fields the printed receipt reads so far.
class VQPayInfo : public VQObject {
public:
    platform::Decimal pay;
    platform::Decimal change;
    platform::Decimal customerPointExchange; // money paid with member points
    platform::Decimal originalAmount;        // the amount before payment
    QList<std::shared_ptr<VQTicketPayment>> ticketpayments;
    // One object per coupon issued: "code", "couponTemplate" (its print text),
    // "endDate".
    QList<QJsonObject> addNewPromotionCouponDictList;

    // An independent copy; the payment lines are copied one by one.
    std::shared_ptr<VQPayInfo> copy() const;
};
