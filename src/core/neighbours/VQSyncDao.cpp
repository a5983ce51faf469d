#include "core/neighbours/VQSyncDao.h"

#include "core/database/DBConnection.h"
#include "platform/dispatch/Clock.h"

bool VQSyncDao::deleteAllocationByBeforeOneMonth(DBConnection& db)
{
    const QString before = platform::Clock::now().addSecs(-2592000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return db.executeUpdate(QStringLiteral("delete from `sync` where `datetime`<? and `sync_type` in (12,13,14)"),
                            before);
}
