#pragma once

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

private:
    VQJDPayService();
    std::shared_ptr<platform::DispatchQueue> queue_;
};
