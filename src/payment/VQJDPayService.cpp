#include "payment/VQJDPayService.h"

#include "core/ServiceCallLog.h"
#include "platform/dispatch/DispatchQueue.h"

VQJDPayService::VQJDPayService()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("clientDelegateQueueOfJDPOS")))
{
}

VQJDPayService& VQJDPayService::sharedInstance()
{
    core::ServiceCallLog::record(QStringLiteral("VQJDPayService sharedInstance"));
    static VQJDPayService service;
    return service;
}

std::shared_ptr<platform::DispatchQueue> VQJDPayService::clientDelegateQueue() const
{
    return queue_;
}
