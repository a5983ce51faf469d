#include "staff/VQGuiderControl.h"

#include "sale/cart/VQItem.h"

void VQGuiderControl::removeOrderGuiderFromItemGuidersWithOrderGuiderUid(std::int64_t orderGuiderUid,
                                                                         const Items& orderItems)
{
    for (const auto& item : orderItems)
        if (item && item->guiderUids)
            item->guiderUids->removeAll(orderGuiderUid);
}

void VQGuiderControl::addOrderGuiderForItemGuidersWithOrderGuiderUid(std::int64_t orderGuiderUid,
                                                                     const Items& orderItems)
{
    for (const auto& item : orderItems) {
        if (!item)
            continue;
        if (!item->guiderUids)
            item->guiderUids = QList<std::int64_t>();
        if (!item->guiderUids->contains(orderGuiderUid))
            item->guiderUids->append(orderGuiderUid);
    }
}
