#pragma once

#include <cstdint>

class DBResultSet;

// Column rules shared by the pay-method rows.
namespace paymethodrows {

// The largest 32-bit value: the position of a method the store gave none.
inline constexpr std::int32_t kUnordered = 2147483647;

// The row's `orderNum`: its integer, or kUnordered when the column is NULL or
// an empty text, so that methods without a position sort after every
// positioned one.
std::int32_t orderNumOf(const DBResultSet& rs);

} // namespace paymethodrows
