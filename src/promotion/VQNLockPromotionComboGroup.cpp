#include "promotion/VQNLockPromotionComboGroup.h"

#include "sale/cart/VQItem.h"

std::shared_ptr<VQNLockPromotionComboGroup> VQNLockPromotionComboGroup::copy() const
{
    auto result = std::make_shared<VQNLockPromotionComboGroup>();
    result->comboGroupUid = comboGroupUid;
    result->groupBatchUid = groupBatchUid;
    result->multiple = multiple;
    result->comboPrice = comboPrice;
    result->isValidated = isValidated;
    result->items.reserve(items.size());
    for (const auto& item : items)
        result->items.append(item->copy());
    return result;
}
