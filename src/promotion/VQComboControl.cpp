#include "promotion/VQComboControl.h"

#include "account/VQNTradeVersionControl.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"

#include <algorithm>

std::int64_t VQComboControl::getGroupBatchUId()
{
    return VQNRandomDigitManager::simpleRandomDigit();
}

bool VQComboControl::hasComboShallAutoMatch()
{
    // The flag answers YES when configuration 181 switches matching off.
    if (!VQUserConfigAssist::isComboShallAutoMatch())
        return true;
    return VQNTradeVersionControl::isMaternalChildVersion() || VQNTradeVersionControl::isClothingVersion()
        || VQNTradeVersionControl::isRetailVersion();
}

bool VQComboControl::hasUseOldUI()
{
    return hasComboShallAutoMatch() || VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion();
}

bool VQComboControl::hasUseNewUI()
{
    return !hasUseOldUI();
}

std::shared_ptr<VQItemPackage> VQComboControl::comboInfoForItemWithCombo(const VQPromotionComboGroup& combo,
                                                                         std::int32_t quantity,
                                                                         std::int64_t groupBatchUid)
{
    auto package = std::make_shared<VQItemPackage>();
    package->groupPromotionRuleUid = combo.ruleUid;
    package->promotionComboGroupUId = combo.uid;
    package->groupBatchUId = groupBatchUid;
    package->name = combo.comboName;
    package->qty = quantity;
    package->price = combo.comboPrice.isNaN() ? combo.comboPrice : combo.comboPrice * platform::Decimal(quantity);
    package->sellPrice = combo.comboPrice;
    return package;
}

std::int64_t VQComboControl::groupBatchUidFromCombo(const QList<std::shared_ptr<VQItem>>& items)
{
    return items.isEmpty() || !items.last() ? 0 : items.last()->groupBatchUId;
}

std::shared_ptr<VQItemPackage> VQComboControl::comboPackageTransformFromJson(const QString& text)
{
    return VQItemPackage::comboPackageTransformFromJson(text);
}

bool VQComboControl::isSameItemsWithItems1(const QList<std::shared_ptr<VQItem>>& items1,
                                           const QList<std::shared_ptr<VQItem>>& items2)
{
    if (items1.size() != items2.size())
        return false;
    for (const auto& line : items1) {
        const auto match = std::find_if(items2.begin(), items2.end(), [&](const auto& other) {
            return other && line && line->isEqualToItemForLockComboGroup(*other);
        });
        if (match == items2.end())
            return false;
        if (getLockItemQuantityForSingleComboWithItem(*line) != getLockItemQuantityForSingleComboWithItem(**match))
            return false;
    }
    return true;
}

double VQComboControl::getLockItemQuantityForSingleComboWithItem(const VQItem& item)
{
    // A line without a package (or with none taken) counts as one combo.
    if (!item.package || item.package->qty == 0)
        return item.quantity;
    return item.quantity / item.package->qty;
}
