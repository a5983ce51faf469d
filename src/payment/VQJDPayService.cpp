#include "payment/VQJDPayService.h"

#include "payment/CardTerminalService.h"
#include "platform/dispatch/DispatchQueue.h"

VQJDPayService::VQJDPayService()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("clientDelegateQueueOfJDPOS")))
{
}

VQJDPayService& VQJDPayService::sharedInstance()
{
    CardTerminalService::current()->prepare();
    static VQJDPayService service;
    return service;
}

std::shared_ptr<platform::DispatchQueue> VQJDPayService::clientDelegateQueue() const
{
    return queue_;
}
