#pragma once

#include <memory>

namespace platform {
class DispatchQueue;
}

// The card-terminal client. Until the terminal work is built this stand-in
// holds only its queue and records its creation calls.
class VQJDPayService {
public:
    // Created on first use with its serial queue "clientDelegateQueueOfJDPOS";
    // creation opens no connection.
    static VQJDPayService& sharedInstance();

    std::shared_ptr<platform::DispatchQueue> clientDelegateQueue() const;

private:
    VQJDPayService();
    std::shared_ptr<platform::DispatchQueue> queue_;
};
