#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <memory>

// A commission the cashier set by hand for one guider scheme: performance
// and commission, each as a percentage and an amount, as texts.
class VQCommissionForManual : public VQObject {
public:
    QString performancePercent;
    QString performanceAmount;
    QString commionPercent; // commion = commission
    QString commionAmount;

    std::shared_ptr<VQCommissionForManual> copy() const { return std::make_shared<VQCommissionForManual>(*this); }
};
