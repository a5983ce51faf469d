#pragma once

#include "stock/VQModeDatasHelper.h"

#include <QString>

// What the retail cart panel asks of parts of the system that install their
// own answers: the totals line of transfer and purchase lines. The default
// gives an empty line, so the panel works before that part is present; the
// operation keeps the name its owner gives it.
class VQNRetailCartPendingServices {
public:
    virtual ~VQNRetailCartPendingServices() = default;

    // The totals line of transfer or purchase lines: amount and "共n款q件".
    virtual QString totalInfoStringWithFlowIns(const VQModeDataList&) { return QString(); }
};
