#pragma once

#include "core/database/VQObject.h"
#include "core/neighbours/VQCommissionForManual.h"

#include <QString>

#include <memory>

// One commission scheme of a guider on a line: how the guider was chosen
// ("RANDOM" or "DESIGNATED"), what the commission rule pays for
// ("PRODUCT_SELL", "SERVICE_SELL" or "SERVICE_WORK"), and a manual
// commission when the cashier set one.
class VQSchemeCommission : public VQObject {
public:
    QString guiderType;
    QString commissionRuleSourceType;
    std::shared_ptr<VQCommissionForManual> commissionForManual; // none: the rule's own commission

    // A copy whose manual commission is a copy too.
    std::shared_ptr<VQSchemeCommission> copy() const
    {
        auto made = std::make_shared<VQSchemeCommission>(*this);
        if (commissionForManual)
            made->commissionForManual = commissionForManual->copy();
        return made;
    }
};
