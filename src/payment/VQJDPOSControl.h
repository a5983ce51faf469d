#pragma once

#include "core/database/VQObject.h"

// Card-terminal housekeeping of the local records.
class VQJDPOSControl : public VQObject {
public:
    // Deletes the terminal amount records (`jd_pos_amount_record`) whose
    // `transTime` is more than three days old. Reports nothing.
    static void deleteJDPOSAmountBeforeThreeDaysInfo();
};
