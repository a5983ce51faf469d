#include "promotion/VQPromotionDataManager.h"

#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionComboGroup.h"

std::shared_ptr<VQPromotionComboGroup> VQPromotionDataManager::promotionComboGroupByUid(std::int64_t uid)
{
    const auto groups = VQPromotionCacheOper::promotionsByClass<VQPromotionComboGroup>();
    if (!groups)
        return nullptr;
    for (const auto& group : *groups) {
        if (group && group->uid == uid)
            return group;
    }
    return nullptr;
}
