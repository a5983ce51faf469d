#include "passes/VQPassProduct.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

VQPassProduct::VQPassProduct(DBResultSet& rs, DBConnection&)
    : uid(uidForColumn(rs, QStringLiteral("uid")))
    , productUid(uidForColumn(rs, QStringLiteral("productUid")))
    , descriptionInfo(rs.stringForColumn(QStringLiteral("description")))
    , times(rs.intForColumn(QStringLiteral("times")))
    , price(decimalForColumn(rs, QStringLiteral("price")))
    , enable(rs.intForColumn(QStringLiteral("enable")) == 1) // 2 or -1 is not on
    , timeLimitType(rs.intForColumn(QStringLiteral("timeLimitType")))
    , limitBeginDateTime(rs.stringForColumn(QStringLiteral("limitBeginDateTime")))
    , limitEndDateTime(rs.stringForColumn(QStringLiteral("limitEndDateTime")))
    , durationInDays(rs.intForColumn(QStringLiteral("durationInDays")))
{ }
