#include "payment/complete/VQCashierPopupCashboxControl.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"

bool VQCashierPopupCashboxControl::isPopupCashboxByTicketpayments(
    const QList<std::shared_ptr<VQTicketPayment>>& ticketpayments)
{
    // The cash test first: it needs no database read.
    return VQPayMethodHelper::hasCashPaymentInTicketpayments(ticketpayments)
        && VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kOpenCashDrawer);
}
