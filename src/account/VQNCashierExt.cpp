#include "account/VQNCashierExt.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

namespace vqncashierext_detail {

std::optional<platform::Decimal> limit(const DBResultSet& rs, const QString& column)
{
    const int index = rs.columnIndexForName(column);
    if (index < 0 || rs.columnIndexIsNull(index))
        return std::nullopt;
    // A text that is no number is no limit, like a missing one (read as 0 it
    // would forbid every price reduction).
    const platform::Decimal value = platform::Decimal::fromString(rs.stringForColumnIndex(index).trimmed());
    if (value.isNaN())
        return std::nullopt;
    return value;
}

} // namespace vqncashierext_detail

VQNCashierExt::VQNCashierExt(DBResultSet& rs, DBConnection&)
    : _id(uidForColumn(rs, QStringLiteral("id")))
    , cashierUid(uidForColumn(rs, QStringLiteral("cashierUid")))
    , lowestDiscount(vqncashierext_detail::limit(rs, QStringLiteral("lowestDiscount")))
    , lowestDiscountPrice(vqncashierext_detail::limit(rs, QStringLiteral("lowestDiscountPrice")))
    , employeeRoleUid(rs.stringForColumn(QStringLiteral("employeeRoleUid")))
{
}
