#include "core/neighbours/VQGuiderCommission.h"

#include "core/database/DBResultSet.h"

VQGuiderCommission::VQGuiderCommission(DBResultSet& rs, DBConnection&)
{
    uid = rs.stringForColumn(QStringLiteral("_uid"));
    itemUid = rs.stringForColumn(QStringLiteral("_itemUid"));
    guiderUid = rs.stringForColumn(QStringLiteral("_guiderUid"));
    guiderName = rs.stringForColumn(QStringLiteral("_guiderName"));
    guiderJobNumber = rs.stringForColumn(QStringLiteral("_guiderJobNumber"));
    guiderType = rs.stringForColumn(QStringLiteral("_guiderType"));
    appendMode = rs.intForColumn(QStringLiteral("_appendMode"));
}
