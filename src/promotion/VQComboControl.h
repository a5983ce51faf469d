#pragma once

#include <cstdint>

// The combo switches and the batch uid of a new combo pick. The switches are
// read anew on every call, so a change of the cloud configuration or of the
// edition takes effect at once.
class VQComboControl {
public:
    // A new batch uid for the lines of one combo pick.
    static std::int64_t getGroupBatchUId();
    // Combos are matched over loose lines unless configuration 181 holds "0";
    // always in the maternal-child, clothing and retail editions.
    static bool hasComboShallAutoMatch();
    static bool hasUseOldUI();
    // Always the opposite of hasUseOldUI().
    static bool hasUseNewUI();

    VQComboControl() = delete;
};
