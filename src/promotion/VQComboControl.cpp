#include "promotion/VQComboControl.h"

#include "account/VQNTradeVersionControl.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/crypto/VQNRandomDigitManager.h"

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
