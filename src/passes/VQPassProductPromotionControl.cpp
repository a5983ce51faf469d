#include "passes/VQPassProductPromotionControl.h"

#include "sale/cart/VQItem.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/order/VQOrderManager.h"

bool VQPassProductPromotionControl::isPassProductPromotionItem(const VQItem& item)
{
    return item.promotionPassProductUid != 0;
}

bool VQPassProductPromotionControl::needChooseMemberWithOrderManager(const VQOrderManager& orderManager)
{
    if (orderManager.getMember() || !VQModeStatusHelper::isSaleMode())
        return false;
    for (const auto& item : orderManager.resItems())
        if (item && isPassProductPromotionItem(*item))
            return true;
    return false;
}
