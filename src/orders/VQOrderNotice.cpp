#include "orders/VQOrderNotice.h"

#include "core/database/DBResultSet.h"

VQOrderNotice::VQOrderNotice(DBResultSet& rs, DBConnection&)
    : isDelivery(rs.boolForColumn(QStringLiteral("is_delivery")))
    , isInvalid(rs.boolForColumn(QStringLiteral("is_invalid")))
    , datetime(rs.stringForColumn(QStringLiteral("datetime")))
    , orderID(rs.longLongIntForColumn(QStringLiteral("order_id")))
    , isSale(rs.boolForColumn(QStringLiteral("is_sale")))
{
}
