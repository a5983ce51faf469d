#include "members/VQCustomerTag.h"

#include "core/database/DBResultSet.h"

VQCustomerTag::VQCustomerTag(DBResultSet& rs, DBConnection&)
{
    uid = rs.stringForColumn(QStringLiteral("uid")).toLongLong();
    const int groupColumn = rs.columnIndexForName(QStringLiteral("groupUid"));
    if (groupColumn >= 0)
        groupUid = rs.stringForColumnIndex(groupColumn).toLongLong();
    name = rs.stringForColumn(QStringLiteral("name"));
    orderIndex = rs.intForColumn(QStringLiteral("orderIndex"));
}
