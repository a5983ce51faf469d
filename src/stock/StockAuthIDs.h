#pragma once

#include <cstdint>

// Cashier rights that the stock modes check.
namespace stockauth {

// "明盘": open stock counting; the book stock is shown.
inline constexpr std::int64_t ObviousCountAuthID = 0x1301dd4aeff4c821; // 1369619075620456481
// "显示进货价及利润": show purchase price and profit.
inline constexpr std::int64_t DisplayBuyPriceAndProfitAuthID = 1376879633495704861;

} // namespace stockauth
