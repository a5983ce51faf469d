#include "sale/main/VQCustomerPointExchangeProductUIManager.h"

#include <atomic>

namespace {
std::atomic<int> verified{0};
}

void VQCustomerPointExchangeProductUIManager::verifyPopupCustomerPointExchangeProductUIWithSummaryItems(
    const QList<std::shared_ptr<VQSummaryItem>>& summaryItems, const std::shared_ptr<VQOrderManager>&,
    const std::function<void(bool exchanged)>& completionBlock)
{
    verified += static_cast<int>(summaryItems.size());
    if (completionBlock)
        completionBlock(false);
}

int VQCustomerPointExchangeProductUIManager::verifiedCount()
{
    return verified.load();
}
