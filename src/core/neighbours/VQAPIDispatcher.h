#pragma once

#include <QString>

#include <cstdint>

// Per-account area configuration of the cloud client (the owning subsystem
// adds the rest).
class VQAPIDispatcher {
public:
    // The area id stored for the account: "areaid" of the first entry of its
    // stored area configuration; 2147483647 when there is none, 0 when the
    // first entry has no "areaid".
    static std::int32_t getSaveAreaIdWithAccount(const QString& account);
};
