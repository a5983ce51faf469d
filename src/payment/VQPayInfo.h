#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class VQMember;
class VQPrepaidCard;
class VQShoppingCard;
class VQTicketPayment;

// The payment state of the one order being paid: what is due, what was paid
// and handed back, the deductions, the outside payment's numbers and the
// payment lines. The pay screen fills it and hands a copy to the pay
// completion; documents paid elsewhere build their own from their order.
class VQPayInfo : public VQObject {
public:
    // Due before the whole-order discount, extra charge included.
    platform::Decimal originalAmount;
    // Still to pay after discount, deductions and the cash rounding.
    platform::Decimal amount;
    // The line paid through an outside payment service.
    platform::Decimal thirdAmount;
    // Odd change: due before the cash rounding minus due after it.
    platform::Decimal deductAmount;
    // Paid: the sum of the payment lines.
    platform::Decimal pay;
    // Handed back; received = pay + change.
    platform::Decimal change;
    platform::Decimal memberAmount;
    platform::Decimal memberPoint;
    // Whole-order discount in percent (100 = none); every creator sets it.
    std::optional<platform::Decimal> orderDiscount;
    // Pay-method text of the main payment.
    QString payment = QStringLiteral("现金");
    QList<std::shared_ptr<VQTicketPayment>> ticketpayments;
    bool refund = false;
    QString orderNoticePaymentMethod;
    QString orderIdForUnionPay;
    std::int64_t orderUid = 0;
    std::shared_ptr<VQMember> member;
    // One object per coupon issued: "code", "couponTemplate" (its print text),
    // "endDate".
    QList<QJsonObject> addNewPromotionCouponDictList;
    // Money value and number of the member points used to pay.
    platform::Decimal customerPointExchange;
    platform::Decimal customerPoint;
    QString externalOrderNo;
    QString localOrderNo;
    QString couponFee;
    QString orderRemark;
    // Change put into the member's balance instead of handed back.
    platform::Decimal changeAndUnloading;
    QStringList couponCodes;
    QList<std::shared_ptr<VQShoppingCard>> shoppingCardList;
    // Extra charge of the chosen pay method and its rate.
    platform::Decimal extraCharge;
    platform::Decimal extraChargeRate;
    // Prepaid-card costs; they become the order's cost list.
    QList<std::shared_ptr<VQPrepaidCard>> prepaidCardList;
    platform::Decimal prepaidCardExchange;
    QString zqvCardNo;
    QString zqvTransAmount;
    platform::Decimal memberCodeAmount;
    platform::Decimal zqvCardCouponPayAmount;

    // A deep copy: member, payment lines, cards and coupons are copied one by
    // one, so later changes to this record do not reach the copy.
    std::shared_ptr<VQPayInfo> copy() const;
};
