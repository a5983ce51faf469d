#include "payment/VQJDPOSControl.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/Clock.h"

void VQJDPOSControl::deleteJDPOSAmountBeforeThreeDaysInfo()
{
    const QString before = platform::Clock::now().addSecs(-259200).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    VQDatabase::inDatabase([&](DBConnection& db) {
        // Before the first data download the table does not exist yet.
        if (!VQDBManager::tableExists(QStringLiteral("jd_pos_amount_record"), db))
            return;
        if (!db.executeUpdate(QStringLiteral("delete from `jd_pos_amount_record` where `transTime` < ?"), before))
            qCWarning(lcDatabase) << "old card terminal amounts not pruned";
    });
}
