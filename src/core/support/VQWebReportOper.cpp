#include "core/support/VQWebReportOper.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <cmath>
#include <limits>

VQWebReportOper::VQWebReportOper()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("VQRecordTimeConsuming"))),
      firstProductToShoppingCartTime_(nowSeconds())
{
}

VQWebReportOper& VQWebReportOper::sharedInstance()
{
    static VQWebReportOper instance;
    return instance;
}

double VQWebReportOper::nowSeconds()
{
    return static_cast<double>(platform::Clock::monotonic().count()) / 1e9;
}

void VQWebReportOper::instanceSetFirstProductToShoppingCartTime()
{
    const double now = nowSeconds();
    queue_->async([this, now] { firstProductToShoppingCartTime_ = now; });
}

std::int64_t VQWebReportOper::instanceTimeConsumingSinceFirstProductToShoppingCart()
{
    double first = 0;
    queue_->sync([&] { first = firstProductToShoppingCartTime_; });
    const double elapsed = std::trunc((nowSeconds() - first) * 1000);
    if (!(elapsed > static_cast<double>(std::numeric_limits<std::int64_t>::min())))
        return std::numeric_limits<std::int64_t>::min();
    if (elapsed >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(elapsed);
}

void VQWebReportOper::instanceZeroProductQuantityByScan()
{
    queue_->async([this] { productQuantityByScan_ = 0; });
}

void VQWebReportOper::instanceIncreaseProductQuantityByScan()
{
    queue_->async([this] {
        if (productQuantityByScan_ < std::numeric_limits<std::int32_t>::max())
            ++productQuantityByScan_;
    });
}

std::int32_t VQWebReportOper::instanceProductQuantityByScan()
{
    std::int32_t count = 0;
    queue_->sync([&] { count = productQuantityByScan_; });
    return count;
}

void VQWebReportOper::setFirstProductToShoppingCartTime()
{
    sharedInstance().instanceSetFirstProductToShoppingCartTime();
}

std::int64_t VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart()
{
    return sharedInstance().instanceTimeConsumingSinceFirstProductToShoppingCart();
}

void VQWebReportOper::zeroProductQuantityByScan()
{
    sharedInstance().instanceZeroProductQuantityByScan();
}

void VQWebReportOper::increaseProductQuantityByScan()
{
    sharedInstance().instanceIncreaseProductQuantityByScan();
}

std::int32_t VQWebReportOper::productQuantityByScan()
{
    return sharedInstance().instanceProductQuantityByScan();
}

void VQWebReportOper::resetForTesting()
{
    VQWebReportOper& instance = sharedInstance();
    const double now = nowSeconds();
    instance.queue_->sync([&] {
        instance.firstProductToShoppingCartTime_ = now;
        instance.productQuantityByScan_ = 0;
    });
}
