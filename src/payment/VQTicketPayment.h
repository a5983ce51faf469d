#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// One payment line of a sale document (the payments the order keeps as JSON
// text in its row). A NaN `couponFee` means none was given.
class VQTicketPayment : public VQObject {
public:
    QString name;
    QString payMethod;
    std::int32_t payMethodCode = 0;
    platform::Decimal amount;
    bool payStatus = false;
    platform::Decimal couponFee = platform::Decimal::notANumber();
    QString cardNo;
    QString outOrderNo;
    QString voucherNo;

    // "amount" and "payMethodCode" always; "name" and "payMethod" when present;
    // "couponFee" only when it is a number.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    // A missing pay method reads as cash ("现金"); missing amounts as 0.
    static std::shared_ptr<VQTicketPayment> fromJsonData(const QJsonObject& json);
    std::shared_ptr<VQTicketPayment> copy() const { return std::make_shared<VQTicketPayment>(*this); }
};
