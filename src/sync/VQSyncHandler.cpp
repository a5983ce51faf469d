#include "sync/VQSyncHandler.h"

#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "platform/foundation/NotificationCenter.h"
#include "sync/SyncService.h"

#include <QElapsedTimer>

#include <utility>

VQSyncHandler& VQSyncHandler::sharedInstance()
{
    SyncService::current()->prepare();
    // Lives as long as the process: its queue and its observation must not be
    // torn down among the other statics at exit.
    static VQSyncHandler* const handler = new VQSyncHandler();
    return *handler;
}

VQSyncHandler::VQSyncHandler()
{
    QElapsedTimer timer;
    timer.start();
    // The steps' own failures (a column already there) never roll the others back.
    createTablesCommitted_ = VQDatabase::inTransaction([](DBConnection& db, bool&) { createTablesWithDB(db); });
    createTablesMilliseconds_ = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    initOldDBMapping();
    initDBMapping();
    // Reads what the creation marked, so it comes after it.
    createCloudTableNameListForCompatibilityOldVersion();
    createCloudTableNameListForPaging();
    initBind();
}

void VQSyncHandler::createTablesWithDB(DBConnection& db)
{
    for (const CreateStep& step : createSteps()) {
        if (step.create)
            (void)step.create(db);
    }
}

void VQSyncHandler::createCloudTableNameListForCompatibilityOldVersion()
{
    compatibilityList_ = QStringList{QStringLiteral("SyncCashier")} + VQDBUpdateManager::tableNames();
}

void VQSyncHandler::createCloudTableNameListForPaging()
{
    // The list and position live as long as the process; nothing here resets them.
}

VQSyncHandler::~VQSyncHandler()
{
    platform::NotificationCenter::defaultCenter().removeObserver(pushObserver_);
    waitForSQLSync();
}

void VQSyncHandler::syncInitRequestWithCompleteBlock(SyncService::ProgressBlock progress,
                                                     SyncService::SuccessBlock success,
                                                     SyncService::FailureBlock failure)
{
    SyncService::current()->syncInitRequest(std::move(progress), std::move(success), std::move(failure));
}

void VQSyncHandler::syncInitRequest()
{
    SyncService::current()->syncInitRequest({}, {}, {});
}

void VQSyncHandler::updateSynchronizedDate(const QString& date)
{
    if (!date.isNull())
        VQAppContext::setSyncDate(date);
}



void VQSyncHandler::handleLocalSyncData()
{
    SyncService::current()->handleLocalSyncData();
}
