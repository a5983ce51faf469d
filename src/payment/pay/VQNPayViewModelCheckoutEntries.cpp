// The checkout chain's entries as the pay screen calls them. They record the
// request and do nothing else: the chain itself lives with its own steps.
#include "payment/pay/VQNPayViewModel.h"

void VQNPayViewModel::ok()
{
    checkoutRequests << QStringLiteral("ok");
}

void VQNPayViewModel::processOnlineShop()
{
    checkoutRequests << QStringLiteral("processOnlineShop");
}

void VQNPayViewModel::processReservationDepositReceiptFinalPayment()
{
    checkoutRequests << QStringLiteral("processReservationDepositReceiptFinalPayment");
}
