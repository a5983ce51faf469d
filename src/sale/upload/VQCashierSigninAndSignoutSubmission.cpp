#include "sale/upload/VQCashierSigninAndSignoutSubmission.h"

#include "api/ReachabilitySource.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/DispatchQueue.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"
#include "sale/upload/VQOrderService.h"

#include <QString>

#include <memory>

namespace vqcashiersubmission_detail {

std::shared_ptr<platform::DispatchQueue> queue()
{
    static const auto serial = platform::DispatchQueue::serial(QStringLiteral("CashierSigninAndSignoutSubmission"));
    return serial;
}

} // namespace vqcashiersubmission_detail

void VQCashierSigninAndSignoutSubmission::requestCashierSignoutList()
{
    // The reachability monitor is read on the main thread.
    if (!platform::DispatchQueue::isMainThread()) {
        platform::DispatchQueue::main()->async([] { requestCashierSignoutList(); });
        return;
    }
    // Only a network known to be down holds the orders back; before the
    // monitor has reported, the upload is tried (its failure is retried).
    const bool offline = ReachabilitySource::current()->currentStatus() == 0;
    vqcashiersubmission_detail::queue()->async([offline] {
        const auto unsent = VQOrderDao::findUnsentOrder(VQOrderService::kBatchSize);
        if (!unsent.isEmpty()) {
            // Offline they wait: the pump runs again when the network is back.
            if (!offline)
                VQOrderService::sendOrderList(unsent);
            return;
        }
        const auto reversals = VQOrderDao::findReversedOrder();
        if (reversals.isEmpty())
            return;
        const auto oldest = reversals.last();
        VQNMainHttpManager::requestReverse(
            {oldest}, QString(QLatin1String("")),
            [oldest] {
                VQDatabase::inDatabase([&](DBConnection& db) {
                    (void)VQOrderDao::markOrderReversedByRID(oldest->rid, true, db);
                });
                requestCashierSignoutList();
            },
            [](const VQError&) {});
    });
}

void VQCashierSigninAndSignoutSubmission::waitForPump()
{
    vqcashiersubmission_detail::queue()->sync([] {});
}
