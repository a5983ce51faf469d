#include "sync/VQPollSyncConfigSetting.h"

#include "core/options/VQUserConfigAssist.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "push/VQNewNotificationService.h"
#include "sync/VQPollSyncControl.h"

#include <QThread>

#include <mutex>

VQPollSyncConfigSetting& VQPollSyncConfigSetting::sharedInstance()
{
    static VQPollSyncConfigSetting instance;
    return instance;
}

void VQPollSyncConfigSetting::initBindShared()
{
    sharedInstance().initBind();
}

void VQPollSyncConfigSetting::fetchDataFromDB()
{
    isPollSync_ = VQUserConfigAssist::isPollSync();
}

void VQPollSyncConfigSetting::restartPollSync()
{
    fetchDataFromDB();
    VQPollSyncControl::cancelQuerySyncEntityKeys();
    VQPollSyncControl::cancelAddSyncConfirmed();
    if (isPollSync_) {
        VQPollSyncControl::startQuerySyncEntityKeys();
        VQPollSyncControl::startAddSyncConfirmedWithCallBack();
    }
}

void VQPollSyncConfigSetting::initBind()
{
    restartPollSync();
    static std::once_flag observed;
    std::call_once(observed, [this] {
        observer_ = platform::NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("UserConfigPollSyncNotification"), nullptr, [this](const platform::Notification&) {
                // A burst of notices yields one restart, 0.1 s after the last.
                const std::uint64_t mine = ++generation_;
                platform::dispatchGlobalAfter(0.1, [this, mine] {
                    if (generation_ != mine)
                        return;
                    restartPollSync();
                    VQNewNotificationService::stop();
                    QThread::msleep(100);
                    VQNewNotificationService::serve();
                });
            });
    });
}
