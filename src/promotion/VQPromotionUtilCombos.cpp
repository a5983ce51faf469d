#include "promotion/VQPromotionUtil.h"

#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCombosDao.h"

#include <algorithm>

bool VQPromotionUtil::isNewPromotionComboWithComboGroupDict(
    const QMap<std::int64_t, QList<std::shared_ptr<VQPromotionCombos>>>* comboGroupDict, const VQPromotionComboGroup& group)
{
    QList<std::shared_ptr<VQPromotionCombos>> rows;
    if (comboGroupDict)
        rows = comboGroupDict->value(group.uid);
    else
        rows = VQPromotionCombosDao::findByComboGroupUid(group.uid);
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->promotionOptionPackageUid != 0; });
}

QList<std::shared_ptr<VQPromotionCombos>> VQPromotionUtil::sortCombosWithCombosList(
    const QList<std::shared_ptr<VQPromotionCombos>>& combosList)
{
    auto sorted = combosList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->sortValue < b->sortValue; });
    return sorted;
}

std::shared_ptr<VQPromotionComboGroup> VQPromotionUtil::promotionComboGroupWithComboGroupUid(
    std::int64_t comboGroupUid, const QList<std::shared_ptr<VQPromotionComboGroup>>& promotionComboGroups)
{
    for (const auto& group : promotionComboGroups) {
        if (group && group->uid == comboGroupUid)
            return group;
    }
    return nullptr;
}

std::shared_ptr<VQPromotionComboGroup> VQPromotionUtil::findComboGroupWithComboGroupUid(std::int64_t comboGroupUid)
{
    return VQPromotionComboGroupDao::findByUid(comboGroupUid);
}
