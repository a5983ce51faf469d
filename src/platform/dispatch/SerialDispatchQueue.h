#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <memory>

namespace platform {

// A named serial queue with a worker thread of its own (see DispatchQueue::serial).
class SerialDispatchQueue final : public DispatchQueue {
public:
    static std::shared_ptr<SerialDispatchQueue> create(const QString& label, AtQuit atQuit = AtQuit::Finish);
    ~SerialDispatchQueue() override;

    QString label() const override;
    Kind kind() const override { return Kind::Serial; }
    AtQuit atQuit() const override;
    bool isStopped() const override;
    void async(Block block) override;
    void sync(const Block& block) override;
    void barrierAsync(Block block) override { async(std::move(block)); }
    void barrierSync(const Block& block) override { sync(block); }
    bool isCurrent() const override;

    struct Core;

private:
    SerialDispatchQueue() = default;
    std::shared_ptr<Core> core_;
};

} // namespace platform
