#include "account/VQWipeData.h"

#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQHandOverHelper.h"
#include "core/database/VQDBManager.h"
#include "core/options/VQAppContext.h"
#include "devices/VQSocketService.h"
#include "foundation/images/ImageCache.h"
#include "foundation/images/VQFileManager.h"
#include "orders/VQNetOrderQueryConfigSetting.h"
#include "orders/VQNetWorkOrderSourceTimer.h"
#include "orders/VQOnlineOrderNumberControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/VQStoreLogo.h"
#include "push/VQNNotifiCationsManager.h"
#include "push/VQNewNotificationService.h"
#include "sale/order/VQOrderNumberControl.h"
#include "sync/VQPollSyncConfigSetting.h"
#include "sync/VQPollSyncInitDataControl.h"
#include "sync/VQPollSyncSourceTimer.h"
#include "sync/VQSyncDateSync.h"

#include <QImage>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcWipe)
Q_LOGGING_CATEGORY(lcWipe, "ledrix.account.wipe")

namespace vqwipedata_detail {

void removeDefaults(std::initializer_list<const char*> keys)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    for (const char* key : keys)
        defaults.remove(QString::fromLatin1(key));
}

} // namespace vqwipedata_detail

void VQWipeData::cancelNetServices()
{
    VQNetWorkOrderSourceTimer::cancel();
    VQPollSyncSourceTimer::cancelQuerySyncEntityKeys();
    VQPollSyncSourceTimer::cancelAddSyncConfirmed();
    VQNewNotificationService::stop();
    VQSocketService::stop();
}

void VQWipeData::startNetServices()
{
    VQNNotifiCationsManager::queryNotifiCationsWithCompletionBlock([] {
        VQNetOrderQueryConfigSetting::initBind();
        VQPollSyncConfigSetting::initBindShared();
        VQNewNotificationService::loadUnfetchedNotifyData();
        if (VQAppContext::getIsHost())
            VQSocketService::start();
    });
}

void VQWipeData::wipeDatas()
{
    using namespace vqwipedata_detail;
    platform::assertMainThread();
    cancelNetServices();
    removeDefaults({"RemarkListKey", "GuiderKey", "VerifoneSerialNumberKey", "CashierInfoListForNoSignout",
                    "StartDateForSearchBookingDatas", "EndDateForSearchBookingDatas"});
    // "CashierInfoListForNoSignin", with the passwords its entries keep in the keychain.
    VQCashierSigninAndSignoutSubmission::clearPendingSignins();
    VQStoreLogo::setStoreLogo(QImage());
    if (!VQAppContext::clearAppContext().wait())
        qCWarning(lcWipe, "the store's passwords could not be removed from the keychain");
    // Keyed by the account, which the context still holds.
    VQSyncDateSync::setSyncDate(QString());
    removeDefaults({"SaveOnlinePayAndMemberRechargeInfoKey"});
    VQHandOverHelper::clearCashierLoginTimeForNOHandover();
    removeDefaults({"CurrentProductInfoKey", "OptionPrintPurchase", "LastPullDataTime"});
    VQOrderNumberControl::clearOrderNumber();
    VQOrderNumberControl::setBusinessStartTime(QString());
    VQOnlineOrderNumberControl::clearOrderNumber();
    ImageCache::shared().clearMemory();
    ImageCache::shared().clearDisk();
    if (!VQDBManager::deleteAllTablesWithLogoff(true))
        qCWarning(lcWipe, "the local tables could not be emptied");
    VQFileManager::removeImageDirectorys();
    VQPollSyncInitDataControl::clearPollInitData();
}
