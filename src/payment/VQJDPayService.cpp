#include "payment/VQJDPayService.h"

#include "payment/CardTerminalService.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"

#include <utility>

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

void VQJDPayService::startWithJDPayMisString(const QString& command, std::int64_t jdposOperaterType,
                                             CardTerminalService::ResponseBlock jdPOSPeymentResponseBlock,
                                             CardTerminalService::ConnectBlock jdPOSConnectBlock)
{
    if (command.isEmpty()) {
        platform::Prompts::shared().toast(QString(), VQInternationalControl::localizedText(QStringLiteral("操作指令为空")),
                                          platform::Prompts::ToastStyle::Info, 2);
        return;
    }
    CardTerminalService::current()->start(command, jdposOperaterType, std::move(jdPOSPeymentResponseBlock),
                                          std::move(jdPOSConnectBlock));
}
