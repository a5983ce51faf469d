#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// The advance payment and remarks a cashier enters before a purchase, kept in
// the option store until the purchase goes through (or is cancelled).
class VQNPurchasingHelper {
public:
    // The stored amount (0 when none or unreadable) and remarks (empty when none).
    static void getAdvancePayment(platform::Decimal* advancePayment, QString* remarks);
    // Forgets both in one database access; a failed write is shown ("保存失败").
    static void resetAdvancePaymentAndRemarks();

    VQNPurchasingHelper() = delete;
};
