#pragma once

#include <cstdint>

// The holding check as the pay screen and a few lists ask it; the same answers
// as VQCashierAuthControl.
class CMCashierAuth {
public:
    static bool hasCashierAuthForCurrCashier(std::int64_t authID);
    static bool hasCashierAuth(std::int64_t authID, std::int64_t withCashierUid);
};
