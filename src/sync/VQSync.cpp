#include "sync/VQSync.h"

#include "core/database/DBResultSet.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"

VQSync::VQSync(DBResultSet& rs, DBConnection&)
{
    // The ids are stored as text: read their digits, not a rounded number.
    rid = rs.stringForColumn(QStringLiteral("rid")).toLongLong();
    uid = rs.stringForColumn(QStringLiteral("uid")).toLongLong();
    syncType = rs.intForColumn(QStringLiteral("sync_type"));
    json = rs.stringForColumn(QStringLiteral("json"));
    fromUserId = rs.intForColumn(QStringLiteral("from_user_id"));
    fromUserAcccount = rs.stringForColumn(QStringLiteral("from_user_account"));
    fromUserCompany = rs.stringForColumn(QStringLiteral("from_user_company"));
    toUserId = rs.intForColumn(QStringLiteral("to_user_id"));
    toUserAcccount = rs.stringForColumn(QStringLiteral("to_user_account"));
    toUserCompany = rs.stringForColumn(QStringLiteral("to_user_company"));
    syncJson = rs.stringForColumn(QStringLiteral("sync_json"));
    datetime = rs.stringForColumn(QStringLiteral("datetime"));
    allocationProcessType = static_cast<std::uint64_t>(rs.longLongIntForColumn(QStringLiteral("allocation_process_type")));
    syncentitykey = rs.stringForColumn(QStringLiteral("syncentitykey"));
    printFlag = rs.stringForColumn(QStringLiteral("printflag"));
}

QString VQSync::newTitleForAllocation() const
{
    QString format;
    if (syncType == 12) {
        if (fromUserId == toUserId)
            return VQInternationalControl::localizedText(QStringLiteral("进货单"));
        format = QStringLiteral("进货单 来自%@");
    } else if (syncType == 13) {
        format = QStringLiteral("出货单 发往%@");
    } else {
        format = QStringLiteral("%@ 拒绝请求");
    }
    return VQInternationalControl::localizedText(format).replace(QLatin1String("%@"), fromUserCompany);
}

std::optional<QJsonValue> VQSync::jsonData() const
{
    if (!parsed_) {
        jsonData_ = foundation::jsonObject(json);
        parsed_ = true;
    }
    return jsonData_;
}
