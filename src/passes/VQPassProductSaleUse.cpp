// The pass-product uses of paid documents, kept in memory until their
// usage slips and upload exist.

#include "passes/VQPassProductManager.h"

#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <mutex>

namespace vqpassproductsaleuse_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

QList<VQPassProductManager::SaleUse>& uses()
{
    static QList<VQPassProductManager::SaleUse> instance;
    return instance;
}

} // namespace vqpassproductsaleuse_detail

void VQPassProductManager::processPassForSale(const std::shared_ptr<VQOrder>& order, bool /*isPrint*/,
                                              const QList<std::shared_ptr<VQCustomerPassProduct>>& /*customerPassProducts*/)
{
    using namespace vqpassproductsaleuse_detail;
    if (!order)
        return;
    QList<SaleUse> found;
    for (const auto& item : order->items) {
        if (!item || !item->customerPassProductCost || item->customerPassProductCost->isEmpty())
            continue;
        found.append({order->uid, item->uid, item->productUid, order->refund ? -item->quantity : item->quantity,
                      *item->customerPassProductCost});
    }
    if (found.isEmpty())
        return;
    std::lock_guard lock(mutex());
    uses().append(found);
}

QList<VQPassProductManager::SaleUse> VQPassProductManager::saleUses()
{
    using namespace vqpassproductsaleuse_detail;
    std::lock_guard lock(mutex());
    return uses();
}

void VQPassProductManager::clearSaleUses()
{
    using namespace vqpassproductsaleuse_detail;
    std::lock_guard lock(mutex());
    uses().clear();
}
