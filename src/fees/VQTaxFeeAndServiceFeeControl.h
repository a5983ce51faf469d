#pragma once

#include "platform/decimal/Decimal.h"

#include <QList>

#include <memory>

class VQItem;

// The tax fee and service fee of a sale's lines and the net amount after
// them. Least form: both fees are 0 and the net amount stays as given.
class VQTaxFeeAndServiceFeeControl {
public:
    void computeTaxFeeAndServiceFeeWithoObjs(const QList<std::shared_ptr<VQItem>>& items,
                                             const platform::Decimal& originalNetAmount);

    platform::Decimal taxFee;
    platform::Decimal serviceFee;
    platform::Decimal resNetAmount;
};
