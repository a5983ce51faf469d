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

namespace jdposcontrol_detail {

// Absent texts are stored as empty ones.
QString storedText(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace jdposcontrol_detail

using jdposcontrol_detail::storedText;

bool VQJDPOSControl::saveJDPOSAmountInfo(const VQJDPosAmountRecord& record)
{
    bool saved = false;
    VQDatabase::inDatabase([&](DBConnection& db) {
        saved = db.executeUpdate(
            QStringLiteral("insert into `jd_pos_amount_record`(`ticketUid`,`cardNo`,`ticketOriginalAmount`,"
                           "`ticketTransAmount`,`posReturnOriginalAmount`,`posReturnTransAmount`,"
                           "`needPayTotalAmountTemp`,`transTime`) values(?,?,?,?,?,?,?,?)"),
            QVariantList{storedText(record.ticketUid), storedText(record.cardNo), storedText(record.ticketOriginalAmount),
                         storedText(record.ticketTransAmount), storedText(record.posReturnOriginalAmount),
                         storedText(record.posReturnTransAmount), storedText(record.needPayTotalAmountTemp),
                         storedText(record.transTime)});
    });
    if (!saved)
        qCWarning(lcDatabase) << "card terminal amount record not saved";
    return saved;
}
