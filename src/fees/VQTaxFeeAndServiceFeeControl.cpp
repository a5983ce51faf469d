#include "fees/VQTaxFeeAndServiceFeeControl.h"

void VQTaxFeeAndServiceFeeControl::computeTaxFeeAndServiceFeeWithoObjs(const QList<std::shared_ptr<VQItem>>&,
                                                                        const platform::Decimal& originalNetAmount)
{
    taxFee = platform::Decimal::zero();
    serviceFee = platform::Decimal::zero();
    resNetAmount = originalNetAmount;
}
