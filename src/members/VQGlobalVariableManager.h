#pragma once

#include "core/database/VQObject.h"
#include "members/VQMember.h"

#include <mutex>
#include <optional>

// Holds the member of the last completed sale for the whole process.
class VQGlobalVariableManager : public VQObject {
public:
    static VQGlobalVariableManager& sharedInstance();

    static std::optional<VQMember> getLastMember();
    // A present member replaces the stored one (the holder keeps its own
    // copy); an absent one leaves it unchanged.
    static void setLastMember(const std::optional<VQMember>& member);

    std::optional<VQMember> member() const;
    void setMember(const std::optional<VQMember>& member);

private:
    VQGlobalVariableManager() = default;
    // Written by the pay completion and read by a screen, on different threads.
    mutable std::mutex mutex_;
    std::optional<VQMember> member_;
};
