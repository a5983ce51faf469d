#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// One payment line of a sale document: one pay method with the amount paid
// through it. The order keeps its lines as a JSON array (its table, its JSON
// form, the kitchen display message), always in the form of toJsonData().
class VQTicketPayment : public VQObject {
public:
    // A cash line: the localised cash name, pay method "现金", amount 0,
    // code -1, coupon fee 0, not settled.
    VQTicketPayment();

    QString name;
    QString payMethod;
    platform::Decimal amount;
    // The line's payment was already taken (a charged card, wallet or balance
    // line); the checkout steps do not charge it again.
    bool payStatus = false;
    std::int32_t payMethodCode = -1;
    // Coupon part of an online payment's amount; NaN when none was given.
    platform::Decimal couponFee;
    // What the card terminal reported for its line.
    QString cardNo;
    QString outOrderNo;
    QString voucherNo;

    // "amount" and "payMethodCode" always; "name" and "payMethod" when the
    // line has them; "couponFee" only when it is a number. Amounts are JSON
    // numbers whose shortest text is the decimal's own (exact up to fifteen
    // significant digits, far beyond any amount). The settled flag and the
    // terminal numbers are never written.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // A line read from its JSON object. A line read back is never settled: a
    // missing flag means unknown, and a settled line would not be charged.
    // A missing "payMethod" reads as cash, a missing "payMethodCode" as 0;
    // anything but a JSON number where an amount belongs reads as 0.
    static std::shared_ptr<VQTicketPayment> fromJsonData(const QJsonObject& json);

    // Equal when pay-method text and code are; amounts and names play no part.
    bool isEqual(const VQTicketPayment& other) const;
    bool operator==(const VQTicketPayment& other) const { return isEqual(other); }

    // A copy of all nine fields.
    std::shared_ptr<VQTicketPayment> copy() const { return std::make_shared<VQTicketPayment>(*this); }
};
