#pragma once

#include "payment/CardTerminalService.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class DispatchQueue;
}

// The card-terminal client: its serial queue, with the terminal work done by
// the installed CardTerminalService.
class VQJDPayService {
public:
    // Created on first use with its serial queue "clientDelegateQueueOfJDPOS";
    // every request lets the service ready itself. Opens no connection.
    static VQJDPayService& sharedInstance();

    std::shared_ptr<platform::DispatchQueue> clientDelegateQueue() const;
    // One command to the terminal through the installed service. An empty
    // command shows "操作指令为空" and calls neither block.
    void startWithJDPayMisString(const QString& command, std::int64_t jdposOperaterType,
                                 CardTerminalService::ResponseBlock jdPOSPeymentResponseBlock,
                                 CardTerminalService::ConnectBlock jdPOSConnectBlock);

private:
    VQJDPayService();
    std::shared_ptr<platform::DispatchQueue> queue_;
};
