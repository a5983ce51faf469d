#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class DispatchQueue;
}

// The two running measurements of the sale flow that usage events report:
// when the first product went into the current order, and how many products
// were entered by scanning since the last reset. Both live in memory only and
// are touched only on the serial queue "VQRecordTimeConsuming": writes are
// queued, reads wait for the queue, so a read sees every write made before it
// from the same thread. Callers use the class forms.
class VQWebReportOper {
public:
    static VQWebReportOper& sharedInstance();

    // Records now as the time of the first product (queued).
    static void setFirstProductToShoppingCartTime();
    // Milliseconds since the first product, truncated; measured from the
    // first use of the measurements while no product was ever added.
    static std::int64_t timeConsumingSinceFirstProductToShoppingCart();
    static void zeroProductQuantityByScan();
    static void increaseProductQuantityByScan();
    static std::int32_t productQuantityByScan();

    void instanceSetFirstProductToShoppingCartTime();
    std::int64_t instanceTimeConsumingSinceFirstProductToShoppingCart();
    void instanceZeroProductQuantityByScan();
    void instanceIncreaseProductQuantityByScan();
    std::int32_t instanceProductQuantityByScan();

    // Tests: back to the state of a first use now.
    static void resetForTesting();

private:
    VQWebReportOper();
    // Seconds on the monotonic clock, so that a change of the wall clock does
    // not change a measured time.
    static double nowSeconds();

    std::shared_ptr<platform::DispatchQueue> queue_;
    double firstProductToShoppingCartTime_ = 0;
    std::int32_t productQuantityByScan_ = 0;
};
