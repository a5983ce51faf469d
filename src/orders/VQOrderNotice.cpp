#include "orders/VQOrderNotice.h"

#include "core/database/DBResultSet.h"

VQOrderNotice::VQOrderNotice(DBResultSet& rs, DBConnection&)
    : isDelivery(rs.boolForColumn(QStringLiteral("is_delivery")))
    , isInvalid(rs.boolForColumn(QStringLiteral("is_invalid")))
    , datetime(rs.stringForColumn(QStringLiteral("datetime")))
    , orderID(rs.longLongIntForColumn(QStringLiteral("order_id")))
    , isSale(rs.boolForColumn(QStringLiteral("is_sale")))
{
    orderNO = rs.stringForColumn(QStringLiteral("order_no"));
    totalAmount = rs.doubleForColumn(QStringLiteral("total_amount"));
    totalProfit = rs.doubleForColumn(QStringLiteral("total_profit"));
    discount = rs.doubleForColumn(QStringLiteral("discount"));
    paymentMethod = rs.stringForColumn(QStringLiteral("payment_method"));
    orderItems = rs.stringForColumn(QStringLiteral("order_items"));
}
