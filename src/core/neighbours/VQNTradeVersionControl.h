#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class DispatchQueue;
}

// The store's industry edition (the owning subsystem adds the rest).
class VQNTradeVersionControl {
public:
    // No edition.
    static constexpr std::int64_t kNoVersionType = 1024;

    static VQNTradeVersionControl& sharedInstance();

    // Schedules, without waiting, the reset to no edition on the control's own
    // queue: the current type becomes kNoVersionType and the user default
    // "version" is removed.
    static void clearVerison();

    // The current edition type (waits for queued work).
    static std::int64_t currentVersionType();

private:
    VQNTradeVersionControl();
    std::shared_ptr<platform::DispatchQueue> queue_;
    std::int64_t versionType_ = kNoVersionType;
};
