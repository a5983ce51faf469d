#pragma once

#include <cstdint>

// The working mode of the main screen: sale (1), refund (2), delivery request
// (5), append to a parked order (9) are the sale-like modes; the others
// (stock counting, ordering, ...) sell nothing. Held in memory for the run;
// reads and writes are atomic, safe from any thread.
class VQNOperationModeControl {
public:
    static constexpr std::int32_t kSaleMode = 1;

    static std::int32_t operationMode();
    static void setOperationMode(std::int32_t mode);
    static bool isSaleMode();
    static bool isNoSaleMode() { return !isSaleMode(); }
};
