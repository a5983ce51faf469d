#include "payment/VQPayMethodRows.h"

#include "core/database/DBResultSet.h"

#include <QString>

std::int32_t paymethodrows::orderNumOf(const DBResultSet& rs)
{
    // The sync stores a position the cloud left out as an empty text, not
    // NULL: both mean no position.
    const int index = rs.columnIndexForName(QStringLiteral("orderNum"));
    if (rs.columnIndexIsNull(index) || rs.stringForColumnIndex(index).trimmed().isEmpty())
        return kUnordered;
    return rs.intForColumnIndex(index);
}
