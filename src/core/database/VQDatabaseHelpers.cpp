#include "core/database/VQDatabaseHelpers.h"

#include <limits>

namespace vqdatabasehelpers_detail {

DBRead<QList<QVariantMap>> mapDictionaries(std::unique_ptr<DBResultSet> rs)
{
    DBRead<QList<QVariantMap>> rows;
    if (!rs) {
        rows.failed = true;
        return rows;
    }
    while (rs->next())
        rows.append(rs->resultDictionary());
    rows.failed = rs->failed();
    return rows;
}

DBRead<QStringList> mapStrings(const QString& columnName, std::unique_ptr<DBResultSet> rs)
{
    DBRead<QStringList> values;
    if (!rs) {
        values.failed = true;
        return values;
    }
    const int index = rs->columnIndexForName(columnName);
    while (rs->next()) {
        const QString value = rs->stringForColumnIndex(index);
        if (!value.isNull())
            values.append(value);
    }
    values.failed = rs->failed();
    return values;
}

} // namespace vqdatabasehelpers_detail

std::int64_t leadingInteger(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Accumulate as a negative number: its range reaches the smallest value.
    constexpr std::int64_t minValue = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        if (!overflow) {
            if (value < (minValue + digit) / 10)
                overflow = true;
            else
                value = value * 10 - digit;
        }
    }
    if (overflow)
        return negative ? minValue : std::numeric_limits<std::int64_t>::max();
    if (negative)
        return value;
    return value == minValue ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::int64_t uidForColumnIndex(const DBResultSet& rs, int index)
{
    if (rs.columnIndexIsNull(index))
        return 0;
    return leadingInteger(rs.stringForColumnIndex(index));
}

std::int64_t uidForColumn(const DBResultSet& rs, const QString& columnName)
{
    return uidForColumnIndex(rs, rs.columnIndexForName(columnName));
}

platform::Decimal decimalForColumnIndex(const DBResultSet& rs, int index)
{
    if (rs.columnIndexIsNull(index))
        return platform::Decimal::zero();
    const platform::Decimal value = platform::Decimal::fromString(rs.stringForColumnIndex(index));
    return value.isNaN() ? platform::Decimal::zero() : value;
}

platform::Decimal decimalForColumn(const DBResultSet& rs, const QString& columnName)
{
    return decimalForColumnIndex(rs, rs.columnIndexForName(columnName));
}
