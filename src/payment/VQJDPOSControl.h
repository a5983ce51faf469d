#pragma once

#include "core/database/VQObject.h"

class VQJDPosAmountRecord;

// Card-terminal housekeeping of the local records.
class VQJDPOSControl : public VQObject {
public:
    // Deletes the terminal amount records (`jd_pos_amount_record`) whose
    // `transTime` is more than three days old. Reports nothing.
    static void deleteJDPOSAmountBeforeThreeDaysInfo();
    // Stores one terminal amount record in its own database block; whether
    // it was written (a failure is logged).
    static bool saveJDPOSAmountInfo(const VQJDPosAmountRecord& record);
};
