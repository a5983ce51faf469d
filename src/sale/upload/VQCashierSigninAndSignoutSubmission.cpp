#include "sale/upload/VQCashierSigninAndSignoutSubmission.h"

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
    vqcashiersubmission_detail::queue()->async([] {
        const auto unsent = VQOrderDao::findUnsentOrder(VQOrderService::kBatchSize);
        if (!unsent.isEmpty()) {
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
