#include "members/VQShoppingCardRule.h"

#include "core/database/DBResultSet.h"

VQShoppingCardRule::VQShoppingCardRule(DBResultSet& rs, DBConnection&)
{
    uid = rs.stringForColumn(QStringLiteral("uid")).toLongLong();
    name = rs.stringForColumn(QStringLiteral("name"));
    durationInDays = rs.intForColumn(QStringLiteral("durationInDays"));
    enable = rs.intForColumn(QStringLiteral("enable"));
}
