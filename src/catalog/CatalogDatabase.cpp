#include "catalog/CatalogDatabase.h"

#include "core/database/DBConnection.h"
#include "core/database/DBQueue.h"
#include "core/database/VQDBUpdateManager.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "sync/SyncNotices.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <utility>

namespace catalogschema {

void addColumns(DBConnection& db, const char* syncTableName, std::initializer_list<const char*> statements)
{
    const QString entity = QString::fromLatin1(syncTableName);
    for (const char* sql : statements) {
        // Failing on an existing column is the normal case; nothing to report.
        (void)VQDBUpdateManager::alterTableWithSyncTableName(entity, QString::fromLatin1(sql), db);
    }
}

} // namespace catalogschema

namespace catalogdb {

void onMainWhenSettled(DBConnection& db, std::function<void()> onMain)
{
    std::shared_ptr<DBQueue> queue;
    if (db.isInTransaction() && VQDatabase::currentQueueConnection() == &db)
        queue = VQDatabase::databaseQueue();
    if (!queue) {
        platform::DispatchQueue::main()->async(std::move(onMain));
        return;
    }
    // The queue is serial: an empty block runs only after the caller's block
    // and its transaction have ended. A worker waits for it, never the caller.
    platform::DispatchQueue::global()->async([queue, onMain = std::move(onMain)]() mutable {
        queue->inDatabase([](DBConnection&) {});
        platform::DispatchQueue::main()->async(std::move(onMain));
    });
}

void postCategoriesChangedWhenSettled(DBConnection& db)
{
    onMainWhenSettled(db, [] {
        platform::NotificationCenter::defaultCenter().post(
            VQSyncNotification, nullptr, QVariantMap {{SyncTypeKey, 21}});
    });
}

} // namespace catalogdb
