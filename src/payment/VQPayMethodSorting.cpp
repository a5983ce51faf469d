#include "payment/VQPayMethodSorting.h"

#include "core/database/DBResultSet.h"

#include <QString>

VQPayMethodSorting::VQPayMethodSorting(DBResultSet& rs, DBConnection&)
    : payMethodCode(rs.intForColumn(QStringLiteral("_payMethodCode"))),
      payMethodOrder(rs.intForColumn(QStringLiteral("_payMethodOrder"))),
      hidden(rs.intForColumn(QStringLiteral("_hidden")))
{
}
