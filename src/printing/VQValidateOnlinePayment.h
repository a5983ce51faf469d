#pragma once

#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// What the wallet-payment certificate of a paid order shows.
class VQValidateOnlinePayment {
public:
    std::int64_t ticketUid = 0;  // the order's uid
    std::int32_t paymethod = 0;  // pay-method code of the order's first payment
    QDateTime payDatetime;
    platform::Decimal payAmount;
    QString externalOrderNo;
};
