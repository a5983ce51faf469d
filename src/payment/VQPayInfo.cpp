#include "payment/VQPayInfo.h"

#include "payment/VQTicketPayment.h"

std::shared_ptr<VQPayInfo> VQPayInfo::copy() const
{
    auto result = std::make_shared<VQPayInfo>(*this);
    for (auto& payment : result->ticketpayments)
        if (payment)
            payment = payment->copy();
    return result;
}
