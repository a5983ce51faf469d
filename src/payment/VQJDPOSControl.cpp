#include "payment/VQJDPOSControl.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "payment/VQJDPosAmountRecord.h"
#include "platform/dispatch/Clock.h"

#include <QVariantList>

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

namespace {

// Absent texts are stored as empty ones.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

bool VQJDPOSControl::saveJDPOSAmountInfo(const VQJDPosAmountRecord& record)
{
    bool saved = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        saved = db.executeUpdate(
            QStringLiteral("insert into `jd_pos_amount_record`(`ticketUid`,`cardNo`,`ticketOriginalAmount`,"
                           "`ticketTransAmount`,`posReturnOriginalAmount`,`posReturnTransAmount`,"
                           "`needPayTotalAmountTemp`,`transTime`) values(?,?,?,?,?,?,?,?)"),
            QVariantList{text(record.ticketUid), text(record.cardNo), text(record.ticketOriginalAmount),
                         text(record.ticketTransAmount), text(record.posReturnOriginalAmount),
                         text(record.posReturnTransAmount), text(record.needPayTotalAmountTemp),
                         text(record.transTime)});
    });
    if (!saved)
        qCWarning(lcDatabase) << "card terminal amount record not saved";
    return saved;
}
