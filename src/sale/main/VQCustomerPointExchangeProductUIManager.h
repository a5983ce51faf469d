#pragma once

#include <QList>

#include <functional>
#include <memory>

class VQOrderManager;
class VQSummaryItem;

// The point-exchange question every add request of the dining screen passes.
// Stands in for the member-points subsystem until it arrives: it never asks,
// records the requests it was given and answers NO (no exchange) at once.
class VQCustomerPointExchangeProductUIManager {
public:
    static void verifyPopupCustomerPointExchangeProductUIWithSummaryItems(
        const QList<std::shared_ptr<VQSummaryItem>>& summaryItems, const std::shared_ptr<VQOrderManager>& orderManager,
        const std::function<void(bool exchanged)>& completionBlock);
    // How many requests were handed over since the start.
    static int verifiedCount();

    VQCustomerPointExchangeProductUIManager() = delete;
};
