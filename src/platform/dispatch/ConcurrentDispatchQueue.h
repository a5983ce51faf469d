#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <memory>

namespace platform {

// A named concurrent queue with barriers; its blocks run on Qt's global thread pool
// (see DispatchQueue::concurrent).
class ConcurrentDispatchQueue final : public DispatchQueue {
public:
    static std::shared_ptr<ConcurrentDispatchQueue> create(const QString& label, AtQuit atQuit = AtQuit::Finish);

    QString label() const override;
    Kind kind() const override { return Kind::Concurrent; }
    AtQuit atQuit() const override;
    bool isStopped() const override;
    void async(Block block) override;
    void sync(const Block& block) override;
    void barrierAsync(Block block) override;
    void barrierSync(const Block& block) override;
    bool isCurrent() const override;

    struct Core;

private:
    ConcurrentDispatchQueue() = default;
    void submit(Block block, bool barrier);
    void wait(const Block& block, bool barrier);
    std::shared_ptr<Core> core_;
};

} // namespace platform
