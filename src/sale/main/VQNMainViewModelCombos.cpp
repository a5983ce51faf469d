// Combo tiles: the stock test before the combo popup, and its results.
#include "sale/main/VQNMainViewModel.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCombosDao.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQOrder.h"
#include "sale/retail/RetailPrompts.h"

#include <algorithm>

using namespace retailprompts;

void VQNMainViewModel::didSelectPromotionComboGroup(const std::shared_ptr<VQPromotionComboGroup>& comboGroup)
{
    if (!comboGroup)
        return;
    const auto rows = VQPromotionCombosDao::findByComboGroupUidByDate(comboGroup->uid, platform::Clock::now());
    if (!canBuyPromotionCombos(rows, 1)) {
        refuse(text("该套餐促销包含的商品库存不足，无法购买"));
        return;
    }
    if (popupNewPromotionComboViewBlock)
        popupNewPromotionComboViewBlock(comboGroup);
}

bool VQNMainViewModel::canBuyPromotionCombos(const QList<std::shared_ptr<VQPromotionCombos>>& combos,
                                             std::int32_t multiple)
{
    const auto engine = orderManager.get();
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    const bool saleMode = modeStatus.get() == 1;
    qsizetype failing = 0;
    for (const auto& row : combos) {
        if (!row)
            continue;
        const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(row->productUid);
        if (!product)
            continue;
        const double need = row->productQuantity * multiple;
        const double already = VQNOrderAssist::getOrderProductQuantity(product->uid, order.get());
        if (!VQNOrderAssist::canBuy(*product, saleMode, need, already, order.get()))
            ++failing;
    }
    // Refused only when none of its products can be sold; the popup lets
    // the cashier choose among the others.
    return !(failing > 0 && failing == combos.size());
}

void VQNMainViewModel::addFromComboView(VQOrderManager::ComboPick summaryItem)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    engine->addItemsForComboGroup(summaryItem);
    refreshCart();
}

void VQNMainViewModel::removeFromComboView(std::int64_t comboGroupUid)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    // Every locked batch of the group goes, like every line carrying it.
    const auto hasGroup = [&] {
        const auto& groups = engine->promotion->lockPromotionComboGroups;
        return std::any_of(groups.begin(), groups.end(),
                           [&](const auto& group) { return group && group->comboGroupUid == comboGroupUid; });
    };
    for (qsizetype guard = engine->promotion->lockPromotionComboGroups.size(); guard > 0 && hasGroup(); --guard)
        engine->removeFromLockPromotionComboGroup(comboGroupUid);
    VQOrderManager::Items lines;
    const VQOrderManager::Items shown = engine->resItems();
    for (qsizetype index = 0; index < shown.size(); ++index)
        if (shown.at(index) && shown.at(index)->comboGroupUid == comboGroupUid)
            lines.append(engine->itemAtIndex(index));
    engine->removeItems(lines);
    refreshCart();
}
