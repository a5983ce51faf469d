#pragma once

// Guider commissions, as far as the dining screen asks about them. Stands in
// for the guider subsystem until it arrives: it refuses, so no guider data is
// carried to new lines.
class VQGuiderControl {
public:
    // Whether guider commissions use the new data form.
    static bool useNewGuideData();

    VQGuiderControl() = delete;
};
