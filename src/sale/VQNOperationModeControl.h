#pragma once

#include <cstdint>

// Questions about the shared working mode (sale/menu/VQModeStatusHelper) by
// the kind of cart: sale (1), refund (2), delivery request (5) and append to
// a parked order (9) fill a sale; every other number, 0 included, is a
// no-sale mode whose cart is a stock document.
class VQNOperationModeControl {
public:
    static constexpr std::int64_t kSaleMode = 1;

    // Shorthands for the shared mode itself.
    static std::int64_t operationMode();
    static void setOperationMode(std::int64_t mode);

    static bool isSaleMode();
    static bool isNoSaleMode() { return !isSaleMode(); }
    static bool isRefundMode();

    VQNOperationModeControl() = delete;
};
