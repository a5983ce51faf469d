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
    std::lock_guard lock(bindMutex_);
    if (observer_)
        return;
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
}

void VQPollSyncConfigSetting::cancelBind()
{
    std::lock_guard lock(bindMutex_);
    if (observer_)
        platform::NotificationCenter::defaultCenter().removeObserver(observer_);
    observer_ = {};
    // A restart already waiting for its 0.1 s does not run.
    ++generation_;
}
