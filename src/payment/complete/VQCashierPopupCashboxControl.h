#pragma once

#include <QList>

#include <memory>

class VQTicketPayment;

// Whether a paid document opens the cash drawer.
class VQCashierPopupCashboxControl {
public:
    // The signed-in cashier holds the open-drawer right and at least one
    // payment is cash.
    static bool isPopupCashboxByTicketpayments(const QList<std::shared_ptr<VQTicketPayment>>& ticketpayments);

    VQCashierPopupCashboxControl() = delete;
};
