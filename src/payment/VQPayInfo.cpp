#include "payment/VQPayInfo.h"

#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCard.h"
#include "payment/VQTicketPayment.h"

namespace vqpayinfo_detail {

template <class R>
void copyEach(QList<std::shared_ptr<R>>& records)
{
    for (auto& record : records)
        if (record)
            record = std::make_shared<R>(*record);
}

} // namespace vqpayinfo_detail

std::shared_ptr<VQPayInfo> VQPayInfo::copy() const
{
    auto result = std::make_shared<VQPayInfo>(*this);
    vqpayinfo_detail::copyEach(result->ticketpayments);
    vqpayinfo_detail::copyEach(result->shoppingCardList);
    vqpayinfo_detail::copyEach(result->prepaidCardList);
    if (member)
        result->member = std::make_shared<VQMember>(*member);
    return result;
}
