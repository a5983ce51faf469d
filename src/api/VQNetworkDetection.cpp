#include "api/VQNetworkDetection.h"

#include "api/ReachabilitySource.h"
#include "platform/dispatch/ThreadChecks.h"
#include "push/VQNewNotificationService.h"

#include <QVariantMap>

namespace vqnetworkdetection_detail {

std::function<void()>& resend()
{
    static std::function<void()> block;
    return block;
}

bool reachable(std::int64_t status)
{
    return status == 1 || status == 2;
}

} // namespace vqnetworkdetection_detail

VQNetworkDetection& VQNetworkDetection::sharedInstance()
{
    static VQNetworkDetection instance;
    return instance;
}

bool VQNetworkDetection::isNetworkConnected()
{
    return vqnetworkdetection_detail::reachable(ReachabilitySource::current()->currentStatus());
}

void VQNetworkDetection::AFNReachability(ReportBlock block)
{
    sharedInstance().instanceAFNReachability(std::move(block));
}

void VQNetworkDetection::instanceAFNReachability(ReportBlock block)
{
    platform::assertMainThread();
    block_ = std::move(block);
    ReachabilitySource::current()->start([this](std::int64_t status) { statusChanged(status); });
}

void VQNetworkDetection::updateAvailability(std::int64_t status)
{
    platform::assertMainThread();
    VQNewNotificationService::reachabilityNetworkNotification(
        QVariantMap{{QStringLiteral("ReachabilityStatusKey"), QVariant::fromValue<qlonglong>(status)}});
    if (vqnetworkdetection_detail::reachable(status)) {
        if (const auto& resend = vqnetworkdetection_detail::resend())
            resend();
    }
}

void VQNetworkDetection::setResendQueuedSignins(std::function<void()> resend)
{
    platform::assertMainThread();
    vqnetworkdetection_detail::resend() = std::move(resend);
}

void VQNetworkDetection::statusChanged(std::int64_t status)
{
    updateAvailability(status);
    // A copy: the block may install the next one.
    const ReportBlock block = block_;
    if (block)
        block(vqnetworkdetection_detail::reachable(status));
}
